-- A mirror kept by a figure: come to it mirrored, through the room a sentry sweeps.
say "walk into the mirror at the top of the far room. a figure keeps it, and a sentry sweeps one of the ways there."
music = 35
local a = first(15)
local b = room(a, hex.n, 15, hex.s)
local c = room(b, hex.n, 15, hex.s)
entity(c, {type = "parity", mode = "vis", speed = 0.08, x = 0, y = 0.2})
mirror(c, hex.n)
local d = room(b, hex.ne, 15, hex.sw, "odd")
-- a slow beam (a turn in 10 s) off to the side of the way across: once it has
-- passed the door there are seconds to cross; a player who comes straight to
-- the door sees it sweep over the way first
entity(d, {type = "sentry", speed = 0.02, x = 0.55, y = -0.3, angle = 6.81})
-- dark, so the far room is not drawn twice, once each way round, over itself
glue(d, hex.n, c, hex.se, "opaque")
start{room = a, y = 0.2, scale = 0.25}
mirrorgoal{}
