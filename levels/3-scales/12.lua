-- The long side of a long room makes you small.
say "the long room has a door along its whole side. come out of it small into the goal."
music = 17
local a = first(15)
local goal = room(a, hex.ne, 15, hex.sw)
local long = room(a, hex.n, 4, 1)
glue(long, 0, goal, hex.nw)
start{room = a}
visit{room = goal, size = SIZE.at_0_4, test = "larger"}
