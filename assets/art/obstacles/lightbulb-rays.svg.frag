<g stroke="#fff3a0" stroke-width="4" stroke-linecap="round">
    <path d="M50,-12 L50,-4"/>
    <path d="M12,-1 L18,5"/>
    <path d="M88,-1 L82,5"/>
    <path d="M-2,34 L7,34"/>
    <path d="M102,34 L93,34"/>
    <path d="M6,66 L13,61"/>
    <path d="M94,66 L87,61"/>
  </g>
