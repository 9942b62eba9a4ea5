say "beyond the first rooms the house begins to fold over itself. a door may open onto the room you are leaving. press space."
music = 6
first(15)
textonly()
