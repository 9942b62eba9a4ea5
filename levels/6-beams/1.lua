-- A sentry turns at the centre of the room between you and the goal. Watch it
-- from the start room, where it cannot touch you, and cross behind it.
say "a sentry turns its red beam round the middle of the next room, always the same way. the beam harms you only inside that room. reach the room at its upper right."
music = 29
local a = first(15)
local b = room(a, hex.n, 15, hex.s)
-- a turn in 3 s, clockwise: a walk begun at once meets the beam in the
-- doorway; one begun as the beam leaves the door has a second and a half
sentry(b, 15, -0.07, math.rad(135.4))
local goal = room(b, hex.ne, 15, hex.sw)
start{room = a, x = -0.15, y = -0.45, scale = 0.25}
visit{room = goal}
