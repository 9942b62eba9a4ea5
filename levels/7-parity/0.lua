say "the last rooms are kept by figures of two colours. they know which way round you are. as you are, they harm you; mirrored, they may not. press space."
music = 33
first(15)
textonly()
