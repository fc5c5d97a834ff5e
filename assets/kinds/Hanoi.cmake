# The tower's goal icon (the board shows its layout model).
plimbo_picture(image/play/hanoi/hanoigoal.png obstacles/hanoigoal.svg 100 100)
