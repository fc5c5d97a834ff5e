# The goal icon.
plimbo_picture(image/play/mole/mole.png icons/mole.svg 100 100)
