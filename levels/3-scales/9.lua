-- A loop of two doors of different widths: round one way the world grows,
-- round the other it shrinks. Below, beyond the square room, the goal shows big.
say "two doors of this room lead into the same square room. go round through it the way that makes the world bigger, then step into the ten sided room."
music = 15
local a = first(15)
local b = room(a, hex.n, 25, sq.left)
glue(b, sq.upper, a, hex.s, "opaque")
local goal = room(a, hex.ne, 31, 0)
start{room = a, scale = 0.18, angle = 2.0}
visit{room = goal, size = SIZE.at_0_6, test = "larger"}
