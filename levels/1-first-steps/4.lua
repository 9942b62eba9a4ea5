-- The floor repeats both ways: the start is where two halls that go round
-- cross, one up and down, one on the slant, each through three rooms, so
-- nine rooms tile the whole floor, each drawn again and again in the same
-- pattern, and every copy lights up with its room. Four of the nine, where
-- no hall goes, make a winding way in from one door of the upper room,
-- walled off from the rest: the way to them shows wherever a copy of them
-- is drawn.
say "two halls cross here and both go round, so this floor repeats every way you look. a room lights up with all its copies. light up every room."
music = 3
local s = first(15)
local a1 = room(s, hex.n, 15, hex.s)
local a2 = room(a1, hex.n, 15, hex.s)
glue(a2, hex.n, s, hex.s)
local b1 = room(s, hex.ne, 15, hex.sw)
local b2 = room(b1, hex.ne, 15, hex.sw)
glue(b2, hex.ne, s, hex.sw)
-- the cells where no hall goes
local c1 = room(a1, hex.ne, 15, hex.sw)
local c2 = room(c1, hex.n, 15, hex.s)
local c3 = room(c2, hex.ne, 15, hex.sw)
room(c3, hex.s, 15, hex.n)
start{room = s}
explore{count = 8}
