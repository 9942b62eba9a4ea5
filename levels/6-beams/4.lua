-- One way on: beams of both kinds before the goal.
say "one way on: a sentry and a laser guard the road to the eight sided room."
music = 31
local a = first(15)
local b = room(a, hex.n, 15, hex.s)
entity(b, {type = "sentry", speed = 0.02, x = -0.5, y = 0, angle = 0})
local c = room(b, hex.n, 4, 1)
entity(c, {type = "laser", speed = 0.008, x = -0.9, y = -4, x2 = -0.9, y2 = 4, angle = 1.5707964})
local goal = room(c, 3, 29, 0)
start{room = a}
visit{room = goal}
