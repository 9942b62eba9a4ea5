say "the flowers here grow in no soil. they grow where someone has stood small and still, long enough to be noticed. press space."
music = 16
first(15)
textonly()
