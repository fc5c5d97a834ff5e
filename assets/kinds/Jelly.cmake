# The goal icon (the board shows it too where the kind is built).
plimbo_picture(image/play/jelly.png icons/jelly.svg 100 100)
