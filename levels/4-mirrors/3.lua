-- Two reflections cancel: reach the goal the right way round.
say "enter the goal the right way round. one mirror door is one too many; two are fine."
music = 20
local a = first(15)
local b = room(a, hex.nw, 15, hex.se, "odd")
local goal = room(b, hex.n, 15, hex.s)
local c = room(a, hex.ne, 0, 2, "odd")
local d = room(c, 0, 0, 2, "odd")
glue(d, 1, goal, hex.se)
start{room = a}
visit{room = goal, handed = NORMAL}
