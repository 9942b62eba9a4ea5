-- Enter the goal large.
say "now enter the small room while you are very large. there is more than one way in."
music = 13
local a = first(15)
local goal = room(a, hex.ne, 15, hex.sw)
local b = room(a, hex.nw, 25, sq.left)
glue(b, sq.tiny, goal, hex.n)
room(b, sq.top, 5, 0)
start{room = a}
visit{room = goal, size = SIZE.at_0_03, test = "smaller"}
