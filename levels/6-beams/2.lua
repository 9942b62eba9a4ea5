-- Both upper doors of the start room open into the sentry's room. Through
-- the right one, the way to the goal runs the way the beam turns: the beam
-- runs on ahead and cannot come round in time. Through the left one the way
-- runs against the beam, which comes to meet you.
say "both upper doors here open into one sentry's room. the five sided room above it is the goal. a beam turns one way only: it cannot catch one who walks the way it turns."
music = 29
local a = first(15)
local s = room(a, hex.nw, 15, hex.se)
-- dark on one side only, so that the start room is not drawn over itself
glue(a, hex.ne, s, hex.sw, "opaque")
-- a turn in 3 s, clockwise; the room drawn large, so that the walk across
-- takes most of a turn: with the beam there are two seconds to spare,
-- against it well under one
sentry(s, 15, -0.07, 0)
local goal = room(s, hex.n, 5, 2)
start{room = a, y = -0.3, scale = 0.45}
visit{room = goal}
-- the start room shows again beside itself; no second green mark in it
colours.hideReflections = true
