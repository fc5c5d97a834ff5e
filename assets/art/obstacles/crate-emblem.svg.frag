<defs><g id="mark" stroke-width="3" stroke-linejoin="round">@MARK@</g></defs>
  <circle cx="50" cy="51" r="21" fill="@EDGE@" opacity="0.5"/>
  <circle cx="50" cy="48" r="20" fill="#ffffff" stroke="@FRAME_DARK@" stroke-width="3"/>
  <circle cx="50" cy="48" r="16" fill="@PALE@"/>
  <use xlink:href="#mark" transform="translate(50 50) scale(0.52)" fill="@FRAME_DARK@" stroke="@FRAME_DARK@" opacity="0.55"/>
  <use xlink:href="#mark" transform="translate(50 48) scale(0.52)" fill="@BASE@" stroke="@BASE@"/>
