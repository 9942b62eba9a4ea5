say "something has begun to follow you. it is slower than you, and it never leaves its own room. keep moving. press space."
music = 24
first(15)
textonly()
