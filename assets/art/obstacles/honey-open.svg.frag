<ellipse cx="50" cy="24" rx="24" ry="6" fill="#a94f00"/>
  <ellipse cx="50" cy="24" rx="21" ry="4.5" fill="#ffb52e"/>
  <path d="M29,24 C29,30 26,32 26,38 C26,42 31,42 31,38 C31,33 33,30 35,27 C38,32 36,44 40,46 C44,48 45,44 44,40 C43,34 45,30 48,28 L60,28 C62,30 62,34 62,37 C62,41 67,41 67,37 C67,32 69,29 71,26 Z" fill="url(#drip)" stroke="#c96a00" stroke-width="1.2" stroke-linejoin="round"/>
  <ellipse cx="44" cy="22.5" rx="9" ry="1.6" fill="#ffffff" opacity="0.6"/>
  <circle cx="31" cy="37" r="1.2" fill="#ffffff" opacity="0.7"/>
  <circle cx="41" cy="43" r="1.2" fill="#ffffff" opacity="0.7"/>
  <path d="M70,20 L86,4" stroke="#8d6e48" stroke-width="4" stroke-linecap="round"/>
  <path d="M70,20 L86,4" stroke="#d7b98a" stroke-width="2" stroke-linecap="round"/>
