-- The tower again, with a door on the same side of every floor into one ten
-- sided room: each floor down shows it three times bigger.
say "the tower again, every floor has a door to the same ten sided room, bigger each floor down. enter it where it looks bigger than this floor."
music = 14
local a = first(14)
glue(a, trap.top, a, trap.bottom)
local goal = room(a, trap.right, 31, 0)
start{room = a, x = 0, y = 0.6, angle = NORTH, scale = 0.125}
visit{room = goal, size = SIZE.at_0_6, test = "larger"}
