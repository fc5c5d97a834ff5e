<path d="M-21,21 C-25,-5 -7,-23 23,-23 C23,7 5,25 -21,21 Z"/>
<path d="M-17,17 C-6,6 4,-4 15,-15" fill="none" stroke="#000000" stroke-opacity="0.18" stroke-width="3" stroke-linecap="round"/>
