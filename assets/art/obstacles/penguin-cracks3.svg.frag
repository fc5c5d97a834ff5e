<g fill="none" stroke="#ffffff" stroke-width="2.2" stroke-linecap="round" stroke-linejoin="round">
    <path d="M62,0 L66,10 L74,14 L80,24 L92,26 L100,32" stroke-width="3"/>
    <path d="M74,14 L68,30 L74,40 L68,54 L74,66"/>
    <path d="M6,58 L20,60 L28,70 L26,84"/>
    <path d="M20,60 L24,50 L16,40"/>
    <path d="M94,70 L82,74 L78,88"/>
    <path d="M30,6 L34,16 L28,26"/>
    <path d="M82,74 L72,76"/>
  </g>
