-- True mirrors and false ones: a mirror door into a room built like yours
-- looks like a mirror, but only a true mirror shows you.
say "a true mirror shows you. a mirror door into a room like yours only looks like one: you are not in it. find a true mirror and walk into it."
music = 20
local a = first(15)
room(a, hex.nw, 15, hex.nw, "odd")
local r = room(a, hex.n, 15, hex.s)
room(r, hex.ne, 15, hex.ne, "odd")
local m = room(r, hex.n, 15, hex.s)
mirror(m, hex.nw)
start{room = a, y = -0.55}
mirrorgoal{}
