-- The flower opens only for someone small enough.
say "a flower grows in the room to the north. it opens only for one who is small beside it."
music = 15
local a = first(15)
local f = room(a, hex.n, 15, hex.s)
entity(f, {type = "endflower", x = 0, y = 0.3})
local b = room(a, hex.nw, 25, sq.tiny)
glue(b, sq.upper, f, hex.sw)
room(b, sq.top, 29, 0)
start{room = a}
othergoal()
