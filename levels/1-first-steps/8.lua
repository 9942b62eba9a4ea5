-- The last of the first steps: the start's top side has a corner at each
-- end. Round the right one four rooms meet, as at home: the room above is
-- reached by the top door or round that corner. Round the left one five
-- meet: going round it reaches a different room drawn in the same place
-- above, and below that the fifth, drawn under the start, with the
-- five-sided room on it, just below the start's bottom wall.
say "four rooms meet at one top corner of this room, five at the other. reach the five-sided room, and leave the first steps."
music = 5
local s = first(0)
local a2 = room(s, sq.left, 0, sq.right)
local a3 = room(a2, sq.top, 0, sq.bottom)
local a4 = room(a3, sq.right, 0, sq.left)
local a5 = room(a4, sq.bottom, 0, sq.top)
local b2 = room(s, sq.right, 0, sq.left)
local b3 = room(b2, sq.top, 0, sq.bottom)
local b4 = room(b3, sq.left, 0, sq.right)
glue(b4, sq.bottom, s, sq.top)
local goal = room(a5, sq.bottom, 12, 4)
start{room = s, x = -0.15, y = -0.15, angle = math.pi / 4, scale = 0.38}
visit{room = goal}
