# The goal icon.
plimbo_picture(image/play/diamond/diamond.png icons/diamond.svg 100 100)
