say "when you are small the world is kind to you: it opens. remember this when something follows you. press space."
music = 18
first(15)
textonly()
