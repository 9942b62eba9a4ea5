-- The loop of two widths again, now to make the world smaller: only then is
-- the player quick enough to cross the chaser's room.
say "the red square ahead is quicker than you. both lower doors lead into one square room: go round the way that makes the world smaller, then cross to the ten sided room."
music = 16
local a = first(15)
local c = room(a, hex.n, 15, hex.s)
local goal = room(c, hex.n, 31, 0)
local b = room(a, hex.sw, 25, sq.left)
glue(b, sq.upper, a, hex.se, "opaque")
entity(c, {type = "bigmover", speed = 0.035, x = 0.75, y = -0.2})
start{room = a, scale = 0.5}
visit{room = goal}
