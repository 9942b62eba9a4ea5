-- A loop of two doors of different widths: round one way the world grows,
-- round the other it shrinks; once round the growing way gives the size
-- asked. On the growing way the square room is left round a corner, so that
-- wandering does not grow the world by chance.
say "two doors here open on one square room: a way round it brings you back at another size. enter the ten sided room where the world is three times as big as here."
music = 15
local a = first(15)
local b = room(a, hex.n, 25, sq.bottom)
glue(b, sq.upper, a, hex.s, "opaque")
local goal = room(a, hex.ne, 31, 0)
start{room = a, scale = 0.2, angle = 2.0}
visit{room = goal, size = SIZE.at_0_6, test = "larger"}
