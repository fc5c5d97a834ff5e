# The plain balloon, pearl white.
set(BASE "#dfe3f0")
set(LIGHT "#ffffff")
set(DARK "#7d84a8")
set(MARK "")
set(EMBLEM "")
plimbo_picture(image/play/balloon.png obstacles/balloon.svg.in 100 100)
