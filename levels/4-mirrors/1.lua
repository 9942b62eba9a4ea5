-- Two ways into the goal: only the one through the mirror door leaves you mirrored.
say "the goal is the room straight above you. enter it as your reflection: find the way that shows it teal."
music = 19
local a = first(15)
local goal = room(a, hex.n, 15, hex.s)
local b = room(a, hex.nw, 15, hex.se, "odd")
glue(b, hex.ne, goal, hex.sw)
start{room = a, y = -0.1}
visit{room = goal, handed = MIRRORED}
