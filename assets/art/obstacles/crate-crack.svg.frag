<path d="M40,37.5 L45,45 L41,50 L47,58.5" fill="none" stroke="@EDGE@" stroke-width="2.6" stroke-linejoin="round" stroke-linecap="round"/>
  <path d="M62,60.5 L58,67 L63,71 L60,77" fill="none" stroke="@EDGE@" stroke-width="2.2" stroke-linejoin="round" stroke-linecap="round"/>
  <path d="M41.5,38.5 L46.5,45 L42.5,50" fill="none" stroke="#ffffff" stroke-opacity="0.45" stroke-width="1" stroke-linejoin="round"/>
