-- A wide tour of uneven rooms.
say "narrow doors and wide ones. light up ten rooms."
music = 18
local a = first(25)
local b = room(a, sq.tiny, 15, hex.nw)
local c = room(b, hex.n, 4, 1)
local d = room(c, 3, 14, 0)
local e = room(d, 2, 16, 1)
room(e, 4, 31, 0)
room(e, 3, 26, 0)
room(a, sq.top, 29, 0)
local f = room(a, sq.left, 20, 0)
room(f, 6, 5, 0)
room(b, hex.ne, 1, 0)
start{room = a}
explore{count = 10}
