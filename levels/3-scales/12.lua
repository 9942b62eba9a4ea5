-- A turn on the flower: the player starts beside it, too big. The square
-- room below folds onto itself like the ninth level's room: out by its wide
-- left wall it comes back 2.2 times bigger, and the flower's room with it, as
-- the view through that wall shows. Twice round, and the flower opens as soon
-- as the player is back in its room. Dark halls above and below lead to dead
-- ends.
say "the flower opens only for one who is small beside it. a door that shows you leads back into your own room, at the size it shows."
music = 17
local f = first(25)
local a = room(f, sq.bottom, 25, sq.top)
glue(a, sq.upper, a, sq.left, "opaque")
entity(f, {type = "endflower", x = -0.3, y = 0.2})
local h1 = room(a, sq.bottom, 4, long.top, "opaque")
local h2 = room(f, sq.top, 4, long.bottom, "opaque")
corridor(h1, long.bottom, 15, 2, hex.n, hex.s, "opaque")
corridor(h2, long.top, 15, 2, hex.s, hex.n, "opaque")
start{room = f, x = 0.3, y = 0.3, angle = SOUTH, scale = 0.17}
othergoal()
