# The goal icon (the board shows it too where the kind is built).
plimbo_picture(image/play/carrot.png icons/carrot.svg 100 100)
