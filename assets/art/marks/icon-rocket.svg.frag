<g transform="rotate(45)">
  <path d="M-5,1 L-10,10 L-4.5,9 Z M5,1 L10,10 L4.5,9 Z" fill="#ff8f00"/>
  <path d="M-3,9 L0,15 L3,9 Z" fill="#ffca28"/>
  <path d="M0,-13 C5,-9 5.5,-3 5.5,3 L5.5,9 L-5.5,9 L-5.5,3 C-5.5,-3 -5,-9 0,-13 Z" fill="#eceff1" stroke="#78909c" stroke-width="1.2"/>
  <path d="M0,-13 C3.4,-10.3 4.6,-7.5 5.1,-5 L-5.1,-5 C-4.6,-7.5 -3.4,-10.3 0,-13 Z" fill="#e53935"/>
  <circle cx="0" cy="1" r="2.6" fill="#1e88e5" stroke="#546e7a" stroke-width="1"/>
</g>
