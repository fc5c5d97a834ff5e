<g id="bracket">
    <path d="M3,31 L3,14 A11,11 0 0 1 14,3 L31,3 L31,15 L15,15 L15,31 Z" fill="#2b3242" opacity="0.35" transform="translate(0 2)"/>
    <path d="M3,31 L3,14 A11,11 0 0 1 14,3 L31,3 L31,15 L15,15 L15,31 Z" fill="url(#steel)" stroke="#3d475a" stroke-width="1.6" stroke-linejoin="round"/>
    <path d="M6,27 L6,14 A8,8 0 0 1 14,6 L27,6" fill="none" stroke="#ffffff" stroke-opacity="0.7" stroke-width="1.5" stroke-linecap="round"/>
    <g fill="url(#rivet)" stroke="#3d475a" stroke-width="0.8">
      <circle cx="9.5" cy="9.5" r="2.4"/>
      <circle cx="24" cy="9" r="2.2"/>
      <circle cx="9" cy="24" r="2.2"/>
    </g>
  </g>
  <use xlink:href="#bracket" transform="translate(100 0) scale(-1 1)"/>
  <use xlink:href="#bracket" transform="translate(0 95) scale(1 -1)"/>
  <use xlink:href="#bracket" transform="translate(100 95) scale(-1 -1)"/>
