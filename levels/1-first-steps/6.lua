-- A page of story before the corners.
say "four rooms make a corner at home. here a corner may hold five, the fifth drawn over the first. a room drawn next to you may be a long way round. press space."
music = 4
first(15)
textonly()
