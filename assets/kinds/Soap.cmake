# The goal icon (the board shows it too where the kind is built).
plimbo_picture(image/play/soap.png icons/soap.svg 100 100)
