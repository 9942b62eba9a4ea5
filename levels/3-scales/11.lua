-- The flower opens for someone small beside it. The player starts in a garden
-- of flowers, all in rooms drawn at the start's size, where the player is
-- too big. One more grows beyond the square room on the lower right of the
-- room behind, entered by a narrow door and left by a wide side: that room
-- is drawn twice as big, and its flower opens as soon as the player is in
-- it. Its far side is a dark door back into the garden, which from there is
-- big as well.
say "a flower opens only for one who is small beside it: come into its room where the room looks big. many flowers grow here."
music = 15
local a = first(15)
local f1 = room(a, hex.n, 15, hex.s)
local f2 = room(f1, hex.ne, 15, hex.sw)
local f3 = room(f1, hex.nw, 15, hex.se)
entity(f1, {type = "endflower", x = 0, y = 0.3})
entity(f2, {type = "endflower", x = 0.3, y = 0})
entity(f3, {type = "endflower", x = -0.3, y = 0})
local b = room(a, hex.se, 25, sq.lower)
local big = room(b, sq.bottom, 15, hex.n)
entity(big, {type = "endflower", x = 0, y = 0})
glue(big, hex.s, f2, hex.se, "opaque")
local f4 = room(f2, hex.n, 15, hex.s)
local f5 = room(f3, hex.n, 15, hex.s)
entity(f4, {type = "endflower", x = 0, y = 0})
entity(f5, {type = "endflower", x = 0, y = 0})
start{room = f1, x = 0, y = -0.3, angle = NORTH, scale = 0.3}
othergoal()
