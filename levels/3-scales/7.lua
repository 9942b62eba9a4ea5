-- Three doors into the goal, three sizes: only one is right.
say "three ways lead into the room to the north, each at its own size. come in a little larger than you are now."
music = 14
local a = first(15)
local goal = room(a, hex.n, 15, hex.s)
local b = room(a, hex.nw, 25, sq.left)
glue(b, sq.upper, goal, hex.sw)
local c = room(a, hex.ne, 25, sq.tiny)
-- a dark door: through the big room the two loops round the goal would
-- repeat it at ever larger sizes, filling the view many times over
glue(c, sq.top, goal, hex.se, "opaque")
start{room = a}
visit{room = goal, size = SIZE.at_0_1, test = "at"}
