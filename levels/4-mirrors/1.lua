-- A room's colour is the way round you would stand in it: the pentagon is
-- drawn purple straight ahead and teal far to the left, through the mirror
-- door. The doors of the start room are dark so that neither way is drawn
-- again round the loop.
say "a mirror door makes you your reflection. a room is drawn teal where you would be your reflection in it. enter the five-sided room as your reflection."
intro = true
music = 19
local a = first(15)
local goal = room(a, hex.n, 5, 2, "opaque")
local b = room(a, hex.nw, 15, hex.se, "odd opaque")
glue(b, hex.nw, goal, 0)
start{room = a, y = -0.3}
visit{room = goal, handed = MIRRORED}
