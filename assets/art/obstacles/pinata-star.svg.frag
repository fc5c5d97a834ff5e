<path d="M40,41 L44.2,49.6 L53.5,50.8 L46.8,57.2 L48.4,66.5 L40,62 L31.6,66.5 L33.2,57.2 L26.5,50.8 L35.8,49.6 Z" fill="#ffffff" stroke="#6b3a00" stroke-width="2.2" stroke-linejoin="round"/>
  <path d="M64,16 L66,7 L71,13 L76,4 L80,13 L86,8 L86,18 Z" fill="#ffd54f" stroke="#6b3a00" stroke-width="1.8" stroke-linejoin="round"/>
