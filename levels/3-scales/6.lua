say "i measured the hall with my steps and it was long. i measured it again after the narrow door and it was short. both were true. press space."
music = 14
first(15)
textonly()
