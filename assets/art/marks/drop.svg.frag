<path d="M0,-26 C7,-15 19,-3 19,8 C19,19 10,25 0,25 C-10,25 -19,19 -19,8 C-19,-3 -7,-15 0,-26 Z"/>
<path d="M-10,6 C-10,13 -6,17 -1,18" fill="none" stroke="#000000" stroke-opacity="0.15" stroke-width="3" stroke-linecap="round"/>
