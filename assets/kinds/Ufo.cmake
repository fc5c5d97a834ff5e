# The goal icon.
plimbo_picture(image/play/ufo/ufogoal.png icons/ufogoal.svg 100 100)
