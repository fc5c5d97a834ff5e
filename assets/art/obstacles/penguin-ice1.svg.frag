<rect x="4" y="4" width="92" height="88" rx="14" fill="url(#ice)"/>
  <rect x="6" y="6" width="88" height="84" rx="12" fill="none" stroke="#ffffff" stroke-opacity="0.8" stroke-width="2.5"/>
  <rect x="10" y="7" width="80" height="20" rx="9" fill="url(#frost)"/>
  <path d="M14,76 L22,84 M78,14 L86,22" stroke="#ffffff" stroke-opacity="0.8" stroke-width="3" stroke-linecap="round"/>
  <path d="M16,40 L16,62" stroke="#ffffff" stroke-opacity="0.6" stroke-width="3" stroke-linecap="round"/>
