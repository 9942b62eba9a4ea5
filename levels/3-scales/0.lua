say "not every door is the same width. step through a narrow one and the room beyond must be small, or else you grow. press space."
music = 11
first(15)
textonly()
