say "every wall you found was only a door no one had opened yet. rooms are cheap here; distance is a habit. press space."
music = 4
first(15)
textonly()
