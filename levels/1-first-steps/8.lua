-- The last maze: a hall of four rooms that goes round (walking up comes back
-- from below, so the whole maze repeats up and down the screen), with ways
-- leading off it to the right and left. Only one reaches the three-sided
-- goal; the others end in walls.
say "a last maze on a hall that goes round. the goal is the three-sided room. a line between two rooms is a wall. win it to leave the first steps."
music = 5
local s = first(15)
local hall = corridor(s, hex.n, 15, 3, hex.s, hex.n)
glue(hall[3], hex.n, s, hex.s)
-- to the right of the start: two rooms, then a wall
local a1 = room(s, hex.ne, 15, hex.sw)
room(a1, hex.ne, 15, hex.sw)
-- to the left of the first room above: up into a wall
local l1 = room(hall[1], hex.nw, 15, hex.se)
room(l1, hex.n, 15, hex.s)
-- to the right of the second room above (two rooms up or two down): down,
-- right, up, and the goal to the right
local b1 = room(hall[2], hex.ne, 15, hex.sw)
local b2 = room(b1, hex.se, 15, hex.nw)
local b3 = room(b2, hex.ne, 15, hex.sw)
local b4 = room(b3, hex.n, 15, hex.s)
local goal = room(b4, hex.ne, 1, 1)
start{room = s}
visit{room = goal}
