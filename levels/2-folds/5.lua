say "when a door leads back to itself you turn round on the spot and walk out where you came in. it is not a wall; it only feels like one. press space."
music = 8
first(15)
textonly()
