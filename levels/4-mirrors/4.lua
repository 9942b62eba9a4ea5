-- Rooms count once for each handedness.
say "here a room counts once as you are and once mirrored. light up six."
music = 21
local a = first(15)
local b = room(a, hex.n, 15, hex.s, "odd")
local c = room(b, hex.n, 5, 2)
glue(c, 0, a, hex.s)
room(a, hex.ne, 1, 0)
start{room = a}
explore{count = 6, orient = true}
