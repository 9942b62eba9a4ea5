-- A mirror kept by a figure: come to it mirrored, through the room a sentry
-- sweeps. Straight up you arrive as you are, and the figure, quicker than
-- you, is red; through the mirror door and the sentry's room you arrive
-- mirrored, and it is cyan.
say "walk into the mirror at the top of the far room: in it that room shows again, the other colour. a figure keeps it, and a sentry sweeps one way there."
music = 35
local a = first(15)
local b = room(a, hex.n, 15, hex.s)
local c = room(b, hex.n, 15, hex.s)
entity(c, {type = "parity", mode = "vis", speed = 0.08, x = 0, y = 0.2})
mirror(c, hex.n)
local d = room(b, hex.ne, 15, hex.sw, "odd")
-- a turn in 4 s, against the walk across: watch it from the door, go behind it
sentry(d, 0.05, 0)
-- dark, so the far room is not drawn twice, once each way round, over itself
glue(d, hex.n, c, hex.se, "opaque")
start{room = a, y = 0, scale = 0.2}
mirrorgoal{}
