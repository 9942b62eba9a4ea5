-- The last level: every idea of the chapter, with the folds of the chapter
-- before and a room that goes round. The start room's narrow right door is
-- glued to its own left wall, dark: each time out through the narrow door
-- the world comes back smaller and the player quicker. The red square's room
-- goes round sideways (its two upper side doors are glued to each other).
-- The flower's room has the same fold, met the other way: each time out
-- through its left wall the world comes back bigger.
say "the last flower, past a red square quicker than you. here the narrow right door and the left wall are one dark door; the flower's room has one too."
music = 11
local a = first(25)
glue(a, sq.upper, a, sq.left, "opaque")
local c = room(a, sq.top, 15, hex.s)
glue(c, hex.nw, c, hex.ne, "opaque")
entity(c, {type = "bigmover", speed = 0.05, x = 0.55, y = 0.1})
local f = room(c, hex.n, 25, sq.bottom)
glue(f, sq.left, f, sq.upper, "opaque")
entity(f, {type = "endflower", x = 0.1, y = 0.4})
start{room = a, x = -0.6, y = 0.4, angle = NORTH, scale = 0.45}
othergoal()
