say "some doors are mirror doors: walk through one and you become your reflection. a room you would reach mirrored is drawn teal; the right way round, purple. press space."
music = 19
first(15)
textonly()
