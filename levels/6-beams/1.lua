-- A sentry turns in the room between you and the goal. Watch it from the
-- start room, where it cannot touch you, and cross behind it: the three rooms
-- stand in a straight line, so the way across is one straight walk, and it
-- passes to the right of the beam's pivot, not over it.
say "a sentry turns its red beam clockwise in the next room. it harms you only in that room: watch it from here. reach the five sided room beyond it."
music = 29
local a = first(15)
local b = room(a, hex.n, 15, hex.s)
-- a turn in about 5 s, clockwise, about a point left of the centre: it
-- sweeps the door a second after the start, and a walk begun as it leaves
-- the door has two seconds to spare
sentry(b, 15, -0.04, math.rad(60), -0.5, 0)
local goal = room(b, hex.n, 5, 2)
start{room = a, y = 0, scale = 0.2}
visit{room = goal}
