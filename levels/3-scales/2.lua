-- Three doors of this room open on the same ten-sided room: through the wide
-- top wall it is drawn big, through the narrower door on the right smaller,
-- through the narrowest smaller still. It stays the size it was seen at.
-- Heading south, the two small views lie clear of the corner the head-up
-- display covers and the big one is behind: the player looks round. Dark
-- halls lead to dead ends, so that wandering mostly ends far from the goal.
say "three doors here open on one ten sided room, each showing it at the size you will be in it. come into it while the world is at least twice as big as now."
music = 12
local a = first(25)
local goal = room(a, sq.top, 31, 0, "opaque")
glue(a, sq.upper, goal, 4, "opaque")
glue(a, sq.tiny, goal, 6, "opaque")
local h1 = room(a, sq.left, 4, long.bottom, "opaque")
local h2 = room(a, sq.bottom, 4, long.top, "opaque")
corridor(h1, long.top, 15, 3, hex.s, hex.n, "opaque")
corridor(h2, long.bottom, 15, 3, hex.n, hex.s, "opaque")
start{room = a, x = 0.6, y = -0.4, angle = SOUTH, scale = 0.35}
visit{room = goal, size = SIZE.at_0_7, test = "larger"}
