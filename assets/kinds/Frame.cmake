# The cage's wire.
plimbo_picture(image/play/wire.png obstacles/wire.svg 100 100)
