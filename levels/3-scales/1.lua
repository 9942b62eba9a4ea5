-- Through the tiny door: the next room is small, or you are large.
say "this room has a tiny door on its right side. go through it."
music = 11
local a = first(25)
local b = room(a, sq.tiny, 15, hex.nw)
room(a, sq.top, 15, hex.s)
start{room = a, x = -0.4}
visit{room = b}
