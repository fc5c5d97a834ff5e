<rect x="16" y="40" width="60" height="30" rx="13"/>
      <path d="M60,50 L64,24 L80,24 L76,54 Z"/>
      <rect x="60" y="17" width="32" height="20" rx="9"/>
      <path d="M66,20 L63,4 L73,18 Z"/>
      <path d="M75,20 L76,4 L82,20 Z"/>
      <rect x="21" y="62" width="10" height="26" rx="4"/>
      <rect x="35" y="62" width="10" height="26" rx="4"/>
      <rect x="50" y="62" width="10" height="26" rx="4"/>
      <rect x="63" y="62" width="10" height="26" rx="4"/>
      <path d="M18,46 L6,42 L9,50 L5,56 L17,56 Z"/>
