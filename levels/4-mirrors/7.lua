-- The table: reach it as your reflection.
say "the table in the far room can only be reached by your reflection. come to it mirrored."
music = 22
local a = first(15)
local t = room(a, hex.n, 15, hex.s)
entity(t, {type = "endtable", x = 0, y = 0.3})
local b = room(a, hex.ne, 0, 3, "odd")
glue(b, 0, t, hex.se)
start{room = a}
othergoal()
