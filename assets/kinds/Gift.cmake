# The gift box and the snow globe it becomes (goal icon).
plimbo_picture(image/play/gift/gift1.png obstacles/gift1.svg 100 100)
plimbo_picture(image/play/gift/gift2.png obstacles/gift2.svg 100 100)
