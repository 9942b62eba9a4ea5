-- The flower opens for someone small beside it. A garden of flowers ahead,
-- all in rooms drawn at the start's size, where the player is too big; one
-- more beyond the square room behind on the left, entered by a narrow door
-- and left by a wide side round the corner: that room is drawn over twice as
-- big, and only its flower opens. Its far side is a dark door back into the
-- garden, which seen from there is big as well.
say "a flower opens only for one who is small beside it: come into its room where the room looks big. many flowers grow here."
music = 15
local a = first(15)
local f1 = room(a, hex.n, 15, hex.s)
local f2 = room(f1, hex.ne, 15, hex.sw)
local f3 = room(f1, hex.nw, 15, hex.se)
entity(f1, {type = "endflower", x = 0, y = 0.3})
entity(f2, {type = "endflower", x = 0.3, y = 0})
entity(f3, {type = "endflower", x = -0.3, y = 0})
local b = room(a, hex.sw, 25, sq.lower)
local big = room(b, sq.top, 15, hex.n)
glue(big, hex.s, f1, hex.n, "opaque")
entity(big, {type = "endflower", x = -0.3, y = -0.55})
start{room = a, x = -0.3, y = 0.5, scale = 0.23}
othergoal()
