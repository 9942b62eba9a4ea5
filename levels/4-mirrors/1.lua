-- Two doors into the goal: only the odd one leaves you mirrored.
say "two doors lead north. one of them turns you into your own reflection. enter the goal mirrored."
music = 19
local a = first(15)
local goal = room(a, hex.n, 15, hex.s)
local b = room(a, hex.nw, 15, hex.se, "odd")
glue(b, hex.ne, goal, hex.sw)
start{room = a}
visit{room = goal, handed = MIRRORED}
