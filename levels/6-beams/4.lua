-- A laser across the tall room follows you; the room beside it has none.
say "a black laser slides towards you while you are in its room, and stops when you leave. get past it to the room above."
music = 30
lasercolours()
local a = first(15)
local tall = room(a, hex.n, 20, 2)
local side = room(tall, 0, 20, 4)
local goal = room(tall, 6, 15, hex.s)
laser(tall, 20, 0.02, 0, 1.2, 0)
start{room = a, y = -0.3, scale = 0.14}
visit{room = goal}
