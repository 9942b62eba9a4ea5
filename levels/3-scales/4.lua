-- Two ways into the goal. Sizes multiply along the way: the copy seen through
-- the narrow door and the little room behind it is the smaller one.
say "two ways lead into the ten sided room. enter it where it looks smallest."
music = 13
local a = first(25)
local goal = room(a, sq.left, 31, 0, "opaque")
local h = room(a, sq.tiny, 15, hex.sw)
glue(h, hex.n, goal, 5)
start{room = a, x = 0.2, y = -0.5, angle = NORTH, scale = 0.8}
visit{room = goal, size = SIZE.at_0_3, test = "smaller"}
