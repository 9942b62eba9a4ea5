-- The floor repeats both ways: the start is where two halls that go round
-- cross, one up and down, one on the slant, so the three rooms and the side
-- rooms off them are drawn again in every direction, with the player in
-- every copy of the start. Every copy lights up with its room; the count
-- says there are only five to find.
say "two halls cross here and both go round, so this floor repeats every way you look. every copy of a room is that room. light up every room."
music = 3
local s = first(15)
local a = room(s, hex.n, 15, hex.s)
glue(a, hex.n, s, hex.s)
local b = room(s, hex.ne, 15, hex.sw)
glue(b, hex.ne, s, hex.sw)
local p = room(a, hex.ne, 15, hex.sw)
room(p, hex.n, 15, hex.s)
room(b, hex.se, 15, hex.nw)
start{room = s}
explore{count = 5}
