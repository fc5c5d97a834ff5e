# The goal icon.
plimbo_picture(image/play/potion/potiongoal.png icons/potiongoal.svg 100 100)
