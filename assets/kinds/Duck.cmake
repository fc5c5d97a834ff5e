# The duck (goal icon).
set(BASE "#ffd22e")
set(LIGHT "#fff3a8")
set(DARK "#c98a00")
set(CROWN "")
plimbo_picture(image/play/duck1.png icons/duck.svg.in 100 100)
