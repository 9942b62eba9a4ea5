-- The bedroom, the long way round: the straight way arrives purple, the way
-- through the mirror door and the long hall arrives teal.
say "the bedroom is yours only if you come to it as your reflection. the straight way up keeps you purple. find the long way round."
music = 23
local a = first(15)
local p = room(a, hex.n, 15, hex.s)
local bed = room(p, hex.n, 16, 1)
entity(bed, {type = "bedroom2"})
local long = room(a, hex.nw, 4, 1, "odd")
local q = room(long, 3, 15, hex.s)
glue(q, hex.ne, bed, 2, "opaque")
start{room = a, y = -0.3}
othergoal()
