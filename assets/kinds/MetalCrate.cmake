# The metal crate: one steel plate.
plimbo_picture(image/play/metalcrate.png obstacles/metalcrate.svg 100 100)
