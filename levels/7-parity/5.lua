-- Count each room by size and by handedness.
say "every room counts once for each size and each way round. light up eight."
music = 35
local a = first(15)
local b = room(a, hex.n, 25, 5, "odd")
-- dark, so the endless zoom shows from inside the square only: seen from the
-- other rooms it would stack ever larger copies over the whole view
glue(b, 0, b, 2, "opaque")
local c = room(a, hex.ne, 5, 0)
glue(c, 2, c, 3, "odd")
start{room = a}
explore{count = 8, orient = true, scale = true}
