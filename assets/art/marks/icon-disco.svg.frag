<defs>
  <radialGradient id="iconDisco" cx="0.35" cy="0.3" r="0.8">
    <stop offset="0" stop-color="#ffffff"/>
    <stop offset="0.5" stop-color="#b0bec5"/>
    <stop offset="1" stop-color="#455a64"/>
  </radialGradient>
</defs>
<circle r="12" fill="url(#iconDisco)"/>
<g fill="none" stroke="#37474f" stroke-opacity="0.45" stroke-width="1">
  <ellipse rx="5" ry="12"/><ellipse rx="10" ry="12"/><path d="M0,-12 L0,12"/>
  <path d="M-12,0 L12,0 M-10.4,-6 L10.4,-6 M-10.4,6 L10.4,6"/>
</g>
<rect x="-7" y="-9" width="4" height="4" fill="#ffffff" opacity="0.9"/>
<rect x="2" y="2" width="3" height="3" fill="#ff80ab" opacity="0.8"/>
<rect x="-4" y="4" width="3" height="3" fill="#80d8ff" opacity="0.8"/>
