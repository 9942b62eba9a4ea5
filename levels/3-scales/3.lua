-- To be big beside the goal, be big first. The wide top wall shows the
-- ten-sided room far bigger than the start; the narrow door on the right
-- shows a small hexagon, and the hexagon's far side is a dark door into the
-- same ten-sided room, which from inside the hexagon is drawn small. The size
-- the narrow door gives is kept through the next door.
say "the ten sided room is the goal: come into it while you are big beside it, the world small round you. the size a door gives you stays with you through the next door."
music = 12
local a = first(25)
local goal = room(a, sq.top, 31, 0)
local b = room(a, sq.tiny, 15, hex.sw)
glue(b, hex.ne, goal, 5, "opaque")
start{room = a, x = 0, y = 0, angle = NORTH, scale = 0.7}
visit{room = goal, size = SIZE.at_0_3, test = "smaller"}
