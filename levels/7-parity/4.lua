say "now everything at once: doors that fold, doors that shrink, doors that mirror, and the ones who watch them. you know all of it already. press space."
music = 35
first(15)
textonly()
