# The barrel's goal icon (the board shows its layout model).
plimbo_picture(image/play/barrel1.png obstacles/barrel.svg 100 100)
