-- A figure that lets your reflection win.
say "touch the figure in the next room, but only as your reflection."
music = 33
local a = first(15)
local p = room(a, hex.n, 15, hex.s)
entity(p, {type = "parity", mode = "win", speed = 0.015, x = 0, y = 0.4})
local b = room(a, hex.ne, 15, hex.sw, "odd")
glue(b, hex.n, p, hex.se)
start{room = a}
othergoal()
