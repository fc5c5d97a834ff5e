<g fill="none" stroke-linejoin="round" stroke-linecap="round">
    <path d="M22,14.5 L27,21 L23.5,26 L28.5,35" stroke="@EDGE@" stroke-width="2.6"/>
    <path d="M78,82 L73.5,75 L77.5,70.5 L73,61" stroke="@EDGE@" stroke-width="2.6"/>
    <path d="M23.5,15.5 L28.5,21 L25,26" stroke="#ffffff" stroke-opacity="0.5" stroke-width="1"/>
    <path d="M79.5,81 L75,75 L79,70.5" stroke="#ffffff" stroke-opacity="0.5" stroke-width="1"/>
  </g>
