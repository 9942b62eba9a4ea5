say "now everything at once: doors that fold, shrink and mirror, and the figures and beams that watch them. press space."
music = 35
first(15)
textonly()
