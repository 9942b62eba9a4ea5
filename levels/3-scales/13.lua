-- The loop of two widths again, now to make the world smaller: only then is
-- the player quick enough to cross the chaser's room.
say "the red square ahead is quicker than you. the lower doors open on one square room: a way round it brings you back at another size. reach the ten sided room."
music = 16
local a = first(15)
local c = room(a, hex.n, 15, hex.s)
local goal = room(c, hex.n, 31, 0)
local b = room(a, hex.sw, 25, sq.left)
glue(b, sq.upper, a, hex.se, "opaque")
entity(c, {type = "bigmover", speed = 0.032, x = 0.75, y = 0.1})
start{room = a, scale = 0.55}
visit{room = goal}
