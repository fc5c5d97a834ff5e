# The goal icon (the board shows it too where the kind is built).
plimbo_picture(image/play/oystergoal.png icons/oystergoal.svg 100 100)
