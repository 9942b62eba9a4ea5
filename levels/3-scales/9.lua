-- A fold of two widths: the square room's narrow upper right door and its
-- wide left wall are one dark door, straight through, so the player keeps
-- the heading. Out by the wall the room comes back 2.2 times bigger, out by
-- the narrow door 2.2 times smaller; the player's own room shows through
-- each at that size. The goal hangs on the lower right door, dark so that
-- only this room draws it: 1.5 times bigger from here, 3.2 times after once
-- round the growing way. Dark halls above and below lead to dead ends.
say "enter the ten sided room while the world is three times as big as now. a door that shows you leads back into your own room, at the size it shows."
music = 15
local a = first(25)
glue(a, sq.upper, a, sq.left, "opaque")
local goal = room(a, sq.lower, 31, 0, "opaque")
local h1 = room(a, sq.top, 4, long.bottom, "opaque")
local h2 = room(a, sq.bottom, 4, long.top, "opaque")
corridor(h1, long.top, 15, 3, hex.s, hex.n, "opaque")
corridor(h2, long.bottom, 15, 3, hex.n, hex.s, "opaque")
start{room = a, x = 0.3, y = 0.4, angle = NORTH, scale = 0.2}
visit{room = goal, size = SIZE.at_0_6, test = "larger"}
