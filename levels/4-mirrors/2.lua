-- A true mirror among the sides of the start room: it is the one that shows you.
say "one side of this room is a true mirror: in it you see yourself. walk into it. the other doors will not let you through."
music = 20
local a = first(29)
mirror(a, 5)
room(a, 7, 29, 3)
room(a, 1, 29, 5)
room(a, 3, 29, 7)
start{room = a, x = 0.3, y = -0.1, angle = -0.4}
mirrorgoal{nomove = true}
