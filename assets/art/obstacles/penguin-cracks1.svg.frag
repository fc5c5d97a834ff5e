<g fill="none" stroke="#ffffff" stroke-width="2.2" stroke-linecap="round" stroke-linejoin="round">
    <path d="M70,6 L64,20 L72,30 L66,44"/>
    <path d="M64,20 L56,24"/>
  </g>
