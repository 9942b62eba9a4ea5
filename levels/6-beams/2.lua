-- A laser slides after you along the long room.
say "a laser fills the long room and drifts towards you. cross the room before it reaches you."
music = 30
local a = first(15)
local long = room(a, hex.n, 4, 1)
entity(long, {type = "laser", speed = 0.012, x = -1, y = 3, x2 = 1, y2 = 3, angle = 0})
local goal = room(long, 3, 15, hex.s)
start{room = a}
visit{room = goal}
