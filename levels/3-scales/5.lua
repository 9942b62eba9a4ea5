-- A room whose top is glued to its own tiny door: each pass changes your size.
say "here a room counts once for each size you are in it. this room's top leads to its own tiny door. light up six."
music = 13
local a = first(15)
local b = room(a, hex.n, 25, sq.bottom)
glue(b, sq.top, b, sq.tiny)
local c = room(b, sq.left, 15, hex.se)
start{room = a}
explore{count = 6, scale = true}
