-- A small maze on a hall that goes round (as in the loop hall): the middle
-- way up comes back from below, so the whole maze repeats up and down the
-- screen. The square goal is drawn right beside the middle way, behind a wall;
-- the way to it goes out to the right, down and round.
say "a last maze that goes round. the goal is the square room. a line between two rooms is a wall. win it to leave the first steps."
music = 4
local s = first(15)
local n1 = room(s, hex.n, 15, hex.s)
local n2 = room(n1, hex.n, 15, hex.s)
glue(n2, hex.n, s, hex.s)
-- a dead end on the left
local l1 = room(s, hex.nw, 15, hex.se)
local l2 = room(l1, hex.n, 15, hex.s)
room(l2, hex.n, 15, hex.s)
-- the way: right, down, right, up, to the square
local r1 = room(n1, hex.ne, 15, hex.sw)
local r2 = room(r1, hex.s, 15, hex.n)
local q1 = room(r2, hex.ne, 15, hex.sw)
local q2 = room(q1, hex.n, 15, hex.s)
local goal = room(q2, hex.nw, 0, 2)
start{room = s}
visit{room = goal}
