-- A page of story before the folds.
say "here the house folds over itself: a door may open onto its own room. most doors are dark: they show what is beyond only from inside. press space."
music = 6
first(15)
textonly()
