-- A page of story before the doors glued to themselves.
say "a door can be glued to itself. walk through it and you come back into the same room through that same door, turned round. press space."
music = 8
first(15)
textonly()
