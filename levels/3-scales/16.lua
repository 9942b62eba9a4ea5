-- Everything at once: shrink the world to outrun the red square, then grow it
-- again on the far side to open the flower.
say "the last flower. the red square guards the way and is quicker than you. the flower wants the world big. shrink it, cross, then grow it."
music = 11
local a = first(15)
local b = room(a, hex.sw, 25, sq.left)
glue(b, sq.upper, a, hex.se, "opaque")
local c = room(a, hex.n, 15, hex.s)
entity(c, {type = "bigmover", speed = 0.05, x = 0.7, y = 0.3})
local f = room(c, hex.n, 15, hex.s)
entity(f, {type = "endflower", x = 0, y = 0.3})
local g = room(f, hex.nw, 25, sq.tiny)
glue(g, sq.upper, f, hex.ne, "opaque")
start{room = a, scale = 0.35}
othergoal()
