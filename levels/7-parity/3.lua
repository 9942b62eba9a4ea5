-- A figure that vanishes for your reflection.
say "this figure is gone when you are mirrored, and waiting when you are not. enter the goal the right way round."
music = 34
local a = first(15)
local m = room(a, hex.n, 4, 1, "odd")
entity(m, {type = "parity", mode = "invis", speed = 0.02, x = 0, y = 1})
local back = room(m, 3, 15, hex.s)
local goal = room(back, hex.ne, 15, hex.sw, "odd")
start{room = a}
visit{room = goal, handed = NORMAL}
