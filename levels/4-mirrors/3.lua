-- No mirror doors: two sides of the room below the five-sided one show you,
-- a door glued to itself (the room turned round, purple) and a mirror (the
-- room the other way round, teal). Only in the mirror is the goal teal. The
-- way into that room is dark, so the two copies are not drawn again down the
-- hall.
say "enter the five-sided room as your reflection. there is no mirror door here: look at everything that shows you."
music = 20
local s = first(15)
local h = room(s, hex.n, 15, hex.s)
local a = room(h, hex.n, 15, hex.s, "opaque")
glue(a, hex.se, a, hex.se, "odd opaque")
glue(a, hex.nw, a, hex.nw, "opaque")
local goal = room(a, hex.n, 5, 2)
start{room = s, y = -0.3, scale = 0.25}
visit{room = goal, handed = MIRRORED}
