<path d="M4,-6 C6,-11 9,-12 11,-10" fill="none" stroke="#8d6e63" stroke-width="2.2" stroke-linecap="round"/>
<circle cx="-1.5" cy="2.5" r="10" fill="#283046"/>
<rect x="0.5" y="-10" width="7" height="5" rx="1.5" fill="#78849c" transform="rotate(40 4 -7.5)"/>
<ellipse cx="-5" cy="-1.5" rx="3" ry="2" fill="#ffffff" opacity="0.55" transform="rotate(-35 -5 -1.5)"/>
<path d="M12,-15 L13.2,-11.8 L16.5,-11 L13.2,-10.2 L12,-7 L10.8,-10.2 L7.5,-11 L10.8,-11.8 Z" fill="#ffc107"/>
