# Easter eggs: plain cream, then one per colour with its emblem.
set(BASE "#f3e6cc")
set(LIGHT "#fffaf0")
set(DARK "#b59f78")
set(PALE "#ffffff")
set(MARK "")
set(EMBLEM "")
plimbo_picture(image/play/easteregg.png obstacles/egg.svg.in 100 100)
foreach(colour ${MATCH_COLOURS})
  plimbo_use_colour(${colour})
  plimbo_read_fragment(EMBLEM obstacles/egg-emblem.svg.frag)
  plimbo_picture(image/play/egg${colour}.png obstacles/egg.svg.in 100 100)
endforeach()

# The goal icon.
plimbo_picture(image/play/eggall.png icons/eggall.svg 100 100)
