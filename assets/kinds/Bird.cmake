# The goal icon.
plimbo_picture(image/play/birdhouse/birdgoal.png icons/birdgoal.svg 100 100)
