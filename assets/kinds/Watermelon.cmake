# Watermelon layers, outermost first: whole, half, slice.
foreach(n 1 2 3)
  plimbo_picture(image/play/watermelon${n}.png obstacles/watermelon${n}.svg 100 100)
endforeach()
