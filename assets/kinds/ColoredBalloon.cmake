# Coloured balloons: the balloon with its colour's emblem.
set(index 0)
foreach(colour ${MATCH_COLOURS})
  math(EXPR index "${index} + 1")
  plimbo_use_colour(${colour})
  plimbo_read_fragment(EMBLEM obstacles/balloon-emblem.svg.frag)
  plimbo_picture(image/play/coloredballoon${index}.png obstacles/balloon.svg.in 100 100)
endforeach()

# The goal icon.
plimbo_picture(image/play/coloredballoongoal.png icons/coloredballoongoal.svg 100 100)
