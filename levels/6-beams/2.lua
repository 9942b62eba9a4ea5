-- A laser along the long room slides sideways after you.
say "a laser runs the length of the long room and drifts towards you. cross the room before it reaches you."
music = 30
local a = first(15)
local long = room(a, hex.n, 4, 1)
entity(long, {type = "laser", speed = 0.008, x = -0.9, y = -4, x2 = -0.9, y2 = 4, angle = 1.5707964})
local goal = room(long, 3, 15, hex.s)
start{room = a}
visit{room = goal}
