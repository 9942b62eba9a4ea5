-- The last flower, behind rooms that make you larger.
say "the last flower of the scales. it waits beyond rooms that will make you large; find a way to be small."
music = 11
local a = first(15)
local h = room(a, hex.n, 16, 1)
local f = room(h, 4, 25, sq.bottom)
entity(f, {type = "endflower", x = 0.5, y = 0.5})
local b = room(a, hex.ne, 25, sq.tiny)
local c = room(b, sq.top, 4, 1)
glue(c, 3, f, sq.tiny)
room(b, sq.upper, 15, hex.s)
start{room = a}
othergoal()
