-- Survival among figures: the red one in the long room catches you as you
-- are; through the mirror door behind you every figure shows cyan and cannot
-- touch you.
say "a red figure is coming down the long room, and you must stay alive for fifteen seconds. remember what figures cannot touch."
music = 36
local a = first(4)
entity(a, {type = "parity", mode = "vis", speed = 0.035, x = 0, y = 1.6})
local b = room(a, 1, 25, 0, "odd")
entity(b, {type = "parity", mode = "vis", speed = 0.04, x = 0, y = -0.5})
local c = room(a, 3, 25, 4)
entity(c, {type = "parity", mode = "vis", speed = 0.04, x = 0, y = 0.5})
start{room = a, y = -2.6, scale = 0.25}
timer{seconds = 15}
