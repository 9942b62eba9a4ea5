say "the next rooms are watched. a sentry turns its beam slowly round; a laser slides towards you. wait, watch, then go. press space."
music = 29
first(15)
textonly()
