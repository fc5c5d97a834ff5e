<g fill="#ffffff" stroke="#7fd0f0" stroke-width="1">
    <path d="M14,20 L16,26 L22,28 L16,30 L14,36 L12,30 L6,28 L12,26 Z"/>
    <path d="M86,14 L87.5,18.5 L92,20 L87.5,21.5 L86,26 L84.5,21.5 L80,20 L84.5,18.5 Z"/>
  </g>
