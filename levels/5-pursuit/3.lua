-- The other way on: the doctor cures by touch.
say "the other way on: a doctor waits beyond the followers. let the doctor reach you."
music = 25
local a = first(15)
local b = room(a, hex.n, 15, hex.s)
entity(b, {type = "mover", speed = 0.02, x = 0.4, y = 0})
local c = room(b, hex.n, 16, 1)
local d = room(c, 4, 15, hex.s)
entity(d, {type = "doctor", speed = 0.02, x = 0, y = 0.4})
room(a, hex.ne, 5, 0)
start{room = a}
othergoal()
