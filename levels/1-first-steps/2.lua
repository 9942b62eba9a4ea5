-- A page of story between puzzles.
say "the house was not built. it was folded, one room against the next, and every door remembers where it leads. press space."
music = 2
first(15)
textonly()
