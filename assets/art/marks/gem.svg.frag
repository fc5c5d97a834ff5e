<path d="M-13,-20 L13,-20 L25,-6 L0,23 L-25,-6 Z"/>
<path d="M-25,-6 L25,-6 M-13,-20 L-6,-6 L0,23 L6,-6 L13,-20" fill="none" stroke="#000000" stroke-opacity="0.16" stroke-width="2"/>
