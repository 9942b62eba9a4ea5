-- A fork: the goal shows at the end of every way, but only one way is open
-- to it; the others end in a wall line drawn between them and the goal.
say "the five-sided room is the goal. rooms drawn side by side are not always joined: where a line is drawn between two rooms, it is a wall."
music = 3
local a = first(15)
local mid = room(a, hex.n, 15, hex.s)
local l1 = room(a, hex.nw, 15, hex.se)
local l2 = room(l1, hex.n, 15, hex.s)
local r1 = room(a, hex.ne, 15, hex.sw)
local r2 = room(r1, hex.n, 15, hex.s)
local goal = room(r2, hex.nw, 5, 2)
start{room = a}
visit{room = goal}
