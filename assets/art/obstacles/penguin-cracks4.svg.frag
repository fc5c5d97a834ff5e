<g fill="none" stroke="#ffffff" stroke-width="3" stroke-linecap="round" stroke-linejoin="round">
    <path d="M44,0 L50,12 L58,16 L62,28 L74,34 L80,44 L92,46 L100,52"/>
    <path d="M40,100 L36,88 L26,84 L22,74 L10,70 L6,62 L0,60"/>
  </g>
  <g fill="none" stroke="#ffffff" stroke-width="2.2" stroke-linecap="round" stroke-linejoin="round">
    <path d="M22,6 L28,18 L20,30 L26,40"/>
    <path d="M94,62 L82,70 L84,82 L74,90"/>
    <path d="M28,18 L38,22"/>
    <path d="M82,70 L70,66"/>
  </g>
  <g fill="#dff7ff" stroke="#6cc3e6" stroke-width="1.2" stroke-linejoin="round">
    <path d="M70,8 L78,4 L82,12 L74,16 Z"/>
    <path d="M88,30 L95,34 L90,40 Z"/>
    <path d="M10,80 L16,86 L9,90 Z"/>
  </g>
