<circle r="12.5"/>
<g stroke="none">
  <rect x="-3.5" y="-27" width="7" height="9" rx="3.5"/>
  <rect x="-3.5" y="-27" width="7" height="9" rx="3.5" transform="rotate(45)"/>
  <rect x="-3.5" y="-27" width="7" height="9" rx="3.5" transform="rotate(90)"/>
  <rect x="-3.5" y="-27" width="7" height="9" rx="3.5" transform="rotate(135)"/>
  <rect x="-3.5" y="-27" width="7" height="9" rx="3.5" transform="rotate(180)"/>
  <rect x="-3.5" y="-27" width="7" height="9" rx="3.5" transform="rotate(225)"/>
  <rect x="-3.5" y="-27" width="7" height="9" rx="3.5" transform="rotate(270)"/>
  <rect x="-3.5" y="-27" width="7" height="9" rx="3.5" transform="rotate(315)"/>
</g>
