# Honey jar: closed under a cloth lid, then open and spilling.
plimbo_read_fragment(TOP obstacles/honey-lid.svg.frag)
plimbo_picture(image/play/honey1.png obstacles/honey.svg.in 100 100)
plimbo_read_fragment(TOP obstacles/honey-open.svg.frag)
plimbo_picture(image/play/honey2.png obstacles/honey.svg.in 100 100)
