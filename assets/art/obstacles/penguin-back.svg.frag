<rect x="4" y="6" width="92" height="91" rx="14" fill="#2a7fb0"/>
  <rect x="4" y="4" width="92" height="88" rx="14" fill="#bfeefc"/>
