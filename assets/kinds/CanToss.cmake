# The goal icon (the board shows it too where the kind is built).
plimbo_picture(image/play/cantoss.png icons/cantoss.svg 100 100)
