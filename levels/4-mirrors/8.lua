-- The bedroom at the end of the mirrors.
say "the bedroom at last. it is yours only if you come to it mirrored, through the long way round."
music = 23
local a = first(15)
local bed = room(a, hex.n, 16, 1)
entity(bed, {type = "bedroom2"})
local b = room(a, hex.nw, 4, 1, "odd")
local c = room(b, 3, 15, hex.s)
glue(c, hex.n, bed, 3)
room(a, hex.ne, 5, 0, "odd")
start{room = a}
othergoal()
