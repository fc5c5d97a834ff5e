<g id="strap">
    <rect x="27" y="3" width="11" height="91" rx="2" fill="#2b3242" opacity="0.35" transform="translate(0 1.5)"/>
    <rect x="27" y="3" width="11" height="91" rx="2" fill="url(#steel)" stroke="#3d475a" stroke-width="1.6"/>
    <path d="M29.5,6 L29.5,90" stroke="#ffffff" stroke-opacity="0.7" stroke-width="1.5" stroke-linecap="round"/>
    <g fill="url(#rivet)" stroke="#3d475a" stroke-width="0.8">
      <circle cx="32.5" cy="25" r="2.4"/>
      <circle cx="32.5" cy="48" r="2.4"/>
      <circle cx="32.5" cy="71" r="2.4"/>
    </g>
  </g>
  <use xlink:href="#strap" transform="translate(100 0) scale(-1 1)"/>
