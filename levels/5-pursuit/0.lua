say "things follow you now. a red follower sends you back to the start; a blue doctor lets you go on. each keeps to its own room and moves only while you are in it."
music = 24
first(15)
textonly()
