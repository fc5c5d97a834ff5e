# Coloured crates: painted wood with the colour's emblem on a plate; picture
# n shows n + 1 layers.
foreach(colour ${MATCH_COLOURS})
  plimbo_use_colour(${colour})
  set(FRAME_LIGHT ${BASE})
  set(FRAME_DARK ${DARK})
  set(PLANK_LIGHT ${LIGHT})
  set(PLANK ${BASE})
  set(EDGE ${DARK})
  plimbo_read_fragment(EMBLEM obstacles/crate-emblem.svg.frag)
  foreach(picture 0 1 2)
    math(EXPR layers "${picture} + 1")
    plimbo_crate_armour(${layers})
    plimbo_picture(image/play/colorcrate${colour}${picture}.png obstacles/crate.svg.in 100 100)
  endforeach()
endforeach()

# The goal icon.
plimbo_picture(image/play/boxall.png icons/boxall.svg 100 100)
