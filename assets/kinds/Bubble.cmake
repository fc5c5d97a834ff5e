# The goal icon (the board shows it too where the kind is built).
plimbo_picture(image/play/bubblegoal.png icons/bubblegoal.svg 100 100)
