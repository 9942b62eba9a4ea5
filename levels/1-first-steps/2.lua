-- A page of story before the halls that go round.
say "the house was not built. it was folded, one room against the next. here a hall may come back round to where it began. press space."
music = 2
first(15)
textonly()
