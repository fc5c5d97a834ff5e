<g fill="none" stroke="#ffffff" stroke-width="2.2" stroke-linecap="round" stroke-linejoin="round">
    <path d="M70,6 L64,20 L72,30 L66,44 L74,56"/>
    <path d="M64,20 L56,24"/>
    <path d="M6,58 L20,60 L28,70 L26,84"/>
    <path d="M20,60 L24,50"/>
    <path d="M94,70 L82,74 L78,88"/>
  </g>
