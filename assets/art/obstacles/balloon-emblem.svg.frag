<use xlink:href="#mark" transform="translate(51 44.5) scale(0.62)" fill="@DARK@" stroke="@DARK@" opacity="0.5"/>
  <use xlink:href="#mark" transform="translate(51 42.5) scale(0.62)" fill="#ffffff" stroke="#ffffff" opacity="0.92"/>
