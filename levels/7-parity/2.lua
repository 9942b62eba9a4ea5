-- A figure guarding the way: harmless only to your reflection.
say "a figure guards the middle room. it cannot hurt your reflection. reach the room beyond."
music = 34
local a = first(15)
local m = room(a, hex.n, 15, hex.s, "odd")
entity(m, {type = "parity", mode = "vis", speed = 0.02, x = 0, y = 0})
local goal = room(m, hex.n, 15, hex.s)
start{room = a}
visit{room = goal}
