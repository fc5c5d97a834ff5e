<use xlink:href="#mark" transform="translate(50 59.5) scale(0.5)" fill="@DARK@" stroke="@DARK@" opacity="0.55"/>
  <use xlink:href="#mark" transform="translate(50 58) scale(0.5)" fill="#ffffff" stroke="#ffffff"/>
