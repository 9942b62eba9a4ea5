-- Enter the goal small: only the way through the tiny door makes you so.
say "enter the ten sided room while you are small. walking straight in will not do."
music = 12
local a = first(15)
local goal = room(a, hex.n, 31, 5)
local b = room(a, hex.nw, 25, sq.tiny)
glue(b, sq.upper, goal, 3)
start{room = a}
visit{room = goal, size = SIZE.at_0_6, test = "larger"}
