say "some doors are mirrors you can walk through. on the far side your left is your right, and the whole world agrees with you. press space."
music = 19
first(15)
textonly()
