-- A page of story before the lit rooms behind dark doors.
say "the house keeps a light in every room you have walked through, and you see that light through any door. press space."
music = 8
first(15)
textonly()
