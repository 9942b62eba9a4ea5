-- A room that opens onto itself: the top of the trapezoid is glued to its
-- wide bottom through a mirror door. Each time through, you come back into
-- the same room as your reflection, and three times smaller or larger beside
-- it; the screen shows the room again and again down a tunnel, teal and
-- purple by turns. The goal asks for the copy below: teal, three times as big.
say "this room's narrow top opens onto its own wide bottom through a mirror door. enter the three-sided room as your reflection, with the world three times as big."
music = 23
local t = first(14)
glue(t, 0, t, 2, "odd")
local goal = room(t, 1, 3, 0)
start{room = t, y = 0, scale = 0.18}
visit{room = goal, handed = MIRRORED, size = 5, test = "at"}
