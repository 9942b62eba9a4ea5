-- The last of the first steps: the start's top side has a corner at each
-- end. Round the right one four rooms meet, as at home: going round it
-- comes back to the lit start. Round the left one five meet: going round it
-- reaches a room drawn above the start that is not the room above it, and
-- below that the fifth, drawn in the start's place but unlit, with the
-- five-sided room on its bottom side, seen from the start just below its
-- bottom wall. Seen from each room on the way round, the next room is
-- drawn over the ones it hides, so the way on always shows open.
say "four rooms meet at one top corner of this room, five at the other. light up every room, the five-sided one too, and leave the first steps."
music = 5
local s = first(0)
-- round the left corner: each room's door on to the next ends at the corner
local a2 = room(s, sq.left, 0, 0)
local a3 = room(a2, 3, 0, sq.bottom)
local a4 = room(a3, sq.right, 0, sq.left)
local a5 = room(a4, sq.bottom, 0, 2)
room(a5, 0, 12, 4)
-- round the right corner, back to the start
local b2 = room(s, sq.right, 0, sq.left)
local b3 = room(b2, sq.top, 0, sq.bottom)
local b4 = room(b3, sq.left, 0, sq.right)
glue(b4, sq.bottom, s, sq.top)
start{room = s, x = 0.32, y = 0.08, angle = math.pi / 4, scale = 0.26}
explore{count = 8}
