say "i kept a table by the window, and once i found it on the other side of the room, and the room was the other way round, and so was i. press space."
music = 21
first(15)
textonly()
