-- Find the mirror somewhere in the rooms.
say "somewhere in these rooms hangs a mirror. find it and walk into it."
music = 22
local a = first(15)
local row = corridor(a, hex.n, 15, 3, hex.s, hex.n)
local side = room(row[2], hex.ne, 4, 1, "odd")
local far = room(side, 3, 29, 0)
mirror(far, 4)
glue(row[3], hex.n, a, hex.s)
room(a, hex.nw, 5, 0)
start{room = a}
mirrorgoal{}
