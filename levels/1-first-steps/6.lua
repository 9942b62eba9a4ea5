-- A page of story before the corner.
say "at home four rooms make a corner and a hall that goes on never comes back. here rooms need not fit the way they do at home. count them. press space."
music = 4
first(15)
textonly()
