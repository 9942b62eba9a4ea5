say "i kept a table by the window and a mirror beside it. one day i walked into the mirror and came out into the same room, the other way round. press space."
music = 21
first(15)
textonly()
