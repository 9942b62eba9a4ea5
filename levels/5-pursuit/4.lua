say "they are not cruel, the followers. they only want you to start again. the doctors want you to go on. press space."
music = 26
first(15)
textonly()
