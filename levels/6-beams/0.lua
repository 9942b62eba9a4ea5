say "in the next rooms, red beams turn and black lasers slide. each one harms you only while you stand in its own room. from the room next door you can watch it safely. press space."
music = 29
first(15)
textonly()
