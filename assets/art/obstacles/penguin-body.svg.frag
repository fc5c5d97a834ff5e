<g>
    <ellipse cx="40" cy="84" rx="8" ry="3.5" fill="#ff9800" stroke="#b35c00" stroke-width="1.2"/>
    <ellipse cx="60" cy="84" rx="8" ry="3.5" fill="#ff9800" stroke="#b35c00" stroke-width="1.2"/>
    <path d="M50,18 C66,18 74,32 74,50 C74,70 66,84 50,84 C34,84 26,70 26,50 C26,32 34,18 50,18 Z" fill="url(#coat)" stroke="#0f1626" stroke-width="2"/>
    <path d="M26,46 C18,52 16,62 20,70 C25,64 28,58 29,52 Z" fill="#1e2a40" stroke="#0f1626" stroke-width="1.5" stroke-linejoin="round"/>
    <path d="M74,46 C82,52 84,62 80,70 C75,64 72,58 71,52 Z" fill="#1e2a40" stroke="#0f1626" stroke-width="1.5" stroke-linejoin="round"/>
    <path d="M50,36 C62,36 66,48 66,60 C66,74 59,81 50,81 C41,81 34,74 34,60 C34,48 38,36 50,36 Z" fill="url(#belly)"/>
    <path d="M37,34 C37,28 42,25 46,29 L50,33 L54,29 C58,25 63,28 63,34 C63,40 58,44 50,44 C42,44 37,40 37,34 Z" fill="#ffffff"/>
    <circle cx="43.5" cy="33" r="3.2" fill="#141b2b"/>
    <circle cx="56.5" cy="33" r="3.2" fill="#141b2b"/>
    <circle cx="44.6" cy="31.8" r="1.1" fill="#ffffff"/>
    <circle cx="57.6" cy="31.8" r="1.1" fill="#ffffff"/>
    <path d="M44.5,38 L55.5,38 L50,45 Z" fill="#ff9800" stroke="#b35c00" stroke-width="1.2" stroke-linejoin="round"/>
    <ellipse cx="38" cy="25" rx="6" ry="3.5" fill="#ffffff" opacity="0.35" transform="rotate(-35 38 25)"/>
    <circle cx="38.5" cy="40.5" r="2.6" fill="#ff8fa3" opacity="0.6"/>
    <circle cx="61.5" cy="40.5" r="2.6" fill="#ff8fa3" opacity="0.6"/>
  </g>
