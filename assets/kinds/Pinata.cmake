# The pinata, striped in four colours.
set(OUTLINE "#5e1f4f")
set(S1 "#ff5fa2")
set(S2 "#ffd23f")
set(S3 "#2ec4b6")
set(S4 "#a44de3")
set(CROWN "")
plimbo_read_fragment(SHAPE obstacles/pinata-shape.svg.frag)
plimbo_picture(image/play/pinata.png obstacles/pinata.svg.in 100 100)
