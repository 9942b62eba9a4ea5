say "past the end of the long hall i met myself coming back the other way round. further on, one room opened onto itself again and again, each time smaller. press space."
music = 21
first(15)
textonly()
