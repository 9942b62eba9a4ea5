-- The last level: the funnel of the level before (narrow top glued to wide
-- bottom through a mirror door: three times in size and reflected at each
-- pass) beside a tower (the same room glued the same way, plainly: three
-- times in size, no reflection), and the three-sided room off the funnel.
-- The goal asks for the reflection at the start's size: a pass one way down
-- the funnel and the other way down the tower, sizes cancelling and the
-- reflection staying. All doors but the player's own room's are dark, so
-- each self-glued room shows one copy above and one below, none overlapping.
say "last: the funnel, and beside it a tower that does not mirror. enter the three-sided room as your reflection, with the world as big as here."
music = 23
local f = first(14)
glue(f, 0, f, 2, "odd opaque")
local t = room(f, 1, 14, 3, "opaque")
glue(t, 0, t, 2, "opaque")
local goal = room(f, 3, 3, 0, "opaque")
start{room = f, y = 0, scale = 0.2}
visit{room = goal, handed = MIRRORED, size = 8, test = "at"}
