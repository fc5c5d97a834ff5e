<path d="M22,26 C22,14 34,9 50,9 C66,9 78,14 78,26 C78,30 74,31 72,30 L75,38 C67,34 60,37 50,35 C40,37 33,34 25,38 L28,30 C26,31 22,30 22,26 Z" fill="url(#cloth)" stroke="#8e1b1b" stroke-width="2" stroke-linejoin="round"/>
  <path d="M22,26 C22,14 34,9 50,9 C66,9 78,14 78,26 C78,30 74,31 72,30 L75,38 C67,34 60,37 50,35 C40,37 33,34 25,38 L28,30 C26,31 22,30 22,26 Z" fill="url(#check)"/>
  <path d="M24,28 C36,31 64,31 76,28" fill="none" stroke="#f5deb3" stroke-width="3" stroke-linecap="round"/>
  <path d="M48,29 C44,33 42,37 43,40 M52,29 C56,33 58,37 57,40" fill="none" stroke="#f5deb3" stroke-width="2.2" stroke-linecap="round"/>
  <path d="M30,16 C36,12 44,11 50,11" fill="none" stroke="#ffffff" stroke-opacity="0.6" stroke-width="3" stroke-linecap="round"/>
