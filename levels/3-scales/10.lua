say "the flowers here open only for the small: for one who comes into their room where it looks big. press space."
music = 15
first(15)
textonly()
