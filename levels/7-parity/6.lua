-- A figure keeps the room before the goal, quicker than you; through the
-- door on the upper left it is red. The other way to it runs straight up,
-- through a mirror door and across a sentry's room, and arrives mirrored,
-- where the figure is cyan and harmless. The sentry turns slowly: watch it
-- from the start room and cross behind its beam.
say "reach the five sided room beyond the figure's room. the figure is quicker than you. ahead, past a mirror door, a sentry turns its beam clockwise."
music = 35
local a = first(15)
-- every door dark: each room shows only its own neighbours, so that no view
-- runs round the loop of three rooms and shows the figure twice
local f = room(a, hex.nw, 15, hex.se, "opaque")
entity(f, {type = "parity", mode = "vis", speed = 0.09, x = 0, y = 0.35})
local goal = room(f, hex.n, 5, 2)
local s = room(a, hex.n, 15, hex.s, "odd opaque")
-- a turn in 5 s, anticlockwise in the room's own frame: the room is seen
-- and entered mirrored, so the beam shows turning clockwise. Its pivot is off
-- the straight way across, which passes it on the side where the beam comes
-- round last; it sweeps the door a second and a half after the start.
sentry(s, 0.04, math.rad(110), 0.5, 0)
glue(s, hex.n, f, hex.s, "opaque")
start{room = a, y = 0, scale = 0.2}
visit{room = goal}
colours.hideReflections = true
