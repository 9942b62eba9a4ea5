-- The last room: mirrored, and small.
say "the last room of the house. enter it mirrored and small, and the house lets you go."
music = 37
local a = first(15)
local b = room(a, hex.n, 15, hex.s, "odd")
entity(b, {type = "parity", mode = "vis", speed = 0.02, x = 0, y = 0})
local c = room(b, hex.nw, 25, 2)
entity(c, {type = "sentry", speed = 0.02, x = -0.5, y = -0.5, angle = 0})
local goal = room(c, 1, 31, 0)
glue(a, hex.ne, goal, 5)
local s = room(a, hex.nw, 4, 1)
entity(s, {type = "laser", speed = 0.008, x = -0.9, y = -4, x2 = -0.9, y2 = 4, angle = 1.5707964})
-- a dark mirror door: seen through, the corridor and the square would show the
-- house again and again around the goal
glue(s, 3, goal, 2, "odd opaque")
start{room = a}
visit{room = goal, handed = MIRRORED, size = 5, test = "larger"}
