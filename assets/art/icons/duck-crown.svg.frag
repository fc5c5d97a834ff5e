<path d="M40,14 L38,1 L46,8 L52,-1 L57,8 L65,2 L62,14 Z" transform="translate(0 1)" fill="#ffd54f" stroke="#a86a00" stroke-width="2" stroke-linejoin="round"/>
  <circle cx="52" cy="10" r="2.2" fill="#f0433a"/>
