-- A laser across the top of the tall room follows you while you are in it.
-- The room beside it shares its whole long wall, but that wall stops below
-- the laser: lead the laser down first, then step aside, climb the side room
-- past it, and come back in above it.
say "a black laser slides slowly towards you while you are in its room, and stops when you leave. you cannot cross it. reach the five sided room above its hall."
music = 30
lasercolours()
local a = first(15)
local hall = room(a, hex.n, 20, 2)
local side = room(hall, 0, 20, 4)
local goal = room(hall, 6, 5, 2)
-- in the hall's tapered top, above the side door's upper end
laser(hall, 20, 0.016, 0, 2.3, 0)
start{room = a, y = 0.4, scale = 0.13}
visit{room = goal}
