<path d="M14,70 L14,82 L26,82 L86,26 L86,14 L74,14 Z" fill="@EDGE@" opacity="0.45" transform="translate(0 2.5)"/>
  <path d="M14,70 L14,82 L26,82 L86,26 L86,14 L74,14 Z" fill="url(#frame)" stroke="@EDGE@" stroke-width="1.6" stroke-linejoin="round"/>
  <path d="M18,74 L78,18" fill="none" stroke="#ffffff" stroke-opacity="0.4" stroke-width="2" stroke-linecap="round"/>
  <path d="M30,70 C44,58 52,50 66,38" fill="none" stroke="@EDGE@" stroke-opacity="0.3" stroke-width="1.5" stroke-linecap="round"/>
  <g fill="url(#rivet)" stroke="@EDGE@" stroke-width="1">
    <circle cx="21" cy="76" r="3"/>
    <circle cx="79" cy="21" r="3"/>
    <circle cx="9" cy="9" r="2.6"/>
    <circle cx="91" cy="9" r="2.6"/>
    <circle cx="9" cy="87" r="2.6"/>
    <circle cx="91" cy="87" r="2.6"/>
  </g>
