# The giant duck (goal icon): the duck, deeper gold and crowned.
set(BASE "#ffb21e")
set(LIGHT "#ffe28a")
set(DARK "#b86a00")
plimbo_read_fragment(CROWN icons/duck-crown.svg.frag)
plimbo_picture(image/play/giantduck.png icons/duck.svg.in 100 100)
