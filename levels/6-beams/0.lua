say "red beams turn and black lasers slide in the next rooms. each harms you only while you stand in its own room: from next door you can watch it safely. press space."
music = 29
first(15)
textonly()
