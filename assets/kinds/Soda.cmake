# The goal icon (the board shows it too where the kind is built).
plimbo_picture(image/play/bottleall.png icons/bottleall.svg 100 100)
