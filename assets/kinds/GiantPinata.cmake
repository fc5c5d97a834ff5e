# The giant pinata (goal icon): the pinata's shape in gold with a star on
# its side.
plimbo_read_fragment(SHAPE obstacles/pinata-shape.svg.frag)
set(OUTLINE "#6b3a00")
set(S1 "#ffc928")
set(S2 "#ff8a1e")
set(S3 "#fff1a1")
set(S4 "#f0433a")
plimbo_read_fragment(CROWN obstacles/pinata-star.svg.frag)
plimbo_picture(image/play/giantpinata1.png obstacles/pinata.svg.in 100 100)
