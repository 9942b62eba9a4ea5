-- Rooms count once for each handedness: a ring with one mirror door lights
-- one colour per lap. The other two doors of the ring are dark, so that the
-- ring does not show itself again and again.
say "here each room counts twice: lit purple and lit teal. light up every room both ways round. dark doors hide what is behind them."
music = 21
local a = first(15)
local b = room(a, hex.n, 15, hex.s, "odd")
local c = room(b, hex.se, 15, hex.nw, "opaque")
glue(c, hex.sw, a, hex.ne, "opaque")
room(b, hex.nw, 15, hex.se)
start{room = a}
explore{count = 7, orient = true}
