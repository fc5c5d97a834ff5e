# The goal icon.
plimbo_picture(image/play/stone/goal.png icons/stonegoal.svg 100 100)
