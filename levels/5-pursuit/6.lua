-- The great doctor, far away.
say "the great doctor walks in the last hall. find it past the followers and let it find you."
music = 28
local a = first(15)
local b = room(a, hex.n, 4, 1)
entity(b, {type = "mover", speed = 0.02, x = 0, y = 2})
local c = room(b, 3, 29, 0, "odd")
entity(c, {type = "mover", speed = 0.015, x = 0.3, y = 0})
local h = room(c, 4, 16, 1)
entity(h, {type = "bigdoctor", speed = 0.2, x = 0, y = 4})
room(a, hex.ne, 15, hex.sw)
start{room = a}
othergoal()
