-- The other way on: a doctor behind a laser.
say "the other way on: a doctor waits behind a sliding laser. reach the doctor."
music = 32
local a = first(15)
local b = room(a, hex.n, 4, 1)
entity(b, {type = "laser", speed = 0.008, x = -0.9, y = -4, x2 = -0.9, y2 = 4, angle = 1.5707964})
local c = room(b, 3, 15, hex.s)
entity(c, {type = "doctor", speed = 0.02, x = 0, y = 0.3})
start{room = a}
othergoal()
