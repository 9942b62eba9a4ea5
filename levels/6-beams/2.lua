-- A laser in a room whose top is glued to its bottom: walking on past the top
-- brings you in below the laser.
say "a black laser slides towards you while you are in its room. the rooms above and below are this same room. reach the small room at the top right."
music = 29
lasercolours()
local hall = first(20)
glue(hall, 6, hall, 2)
local goal = room(hall, 1, 1, 0)
laser(hall, 20, 0.016, 0, -0.5, 0)
start{room = hall, y = 2.2, scale = 0.3}
visit{room = goal}
