-- A loop: the hall ahead comes back round from below.
say "the hall ahead goes round and comes back from below: look for yourself in it. the way out is the small three-sided room beside the hall."
music = 2
-- shape 2 is a flat hexagon: edge 0 its top, 1 upper right, 2 lower right,
-- 3 bottom, 4 lower left, 5 upper left
local a = first(2)
local b = room(a, 0, 2, 3)
local c = room(b, 0, 2, 3)
glue(c, 0, a, 3)
local out = room(c, 1, 1, 1)
room(a, 5, 5, 1)
start{room = a}
visit{room = out}
