-- The flower opens for someone small beside it: its room must look big.
-- Straight ahead it looks small; through the vast room behind, big.
say "a flower grows in the room ahead. it opens for one who is small beside it: come into its room where the room looks big."
music = 15
local a = first(15)
local f = room(a, hex.n, 15, hex.s)
entity(f, {type = "endflower", x = 0, y = 0.3})
local b = room(a, hex.sw, 25, sq.tiny)
glue(b, sq.top, f, hex.sw, "opaque")
start{room = a, scale = 0.2}
othergoal()
