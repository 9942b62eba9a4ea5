-- A page of story before the corners.
say "at home four rooms make a corner. here a corner holds as many as it likes, and the screen draws the ones that do not fit over the others. press space."
music = 4
first(15)
textonly()
