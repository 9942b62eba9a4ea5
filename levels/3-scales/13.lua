-- The flower needs the world big around the player: grow it on the loop first.
say "the flower in the room up on your right opens for one who is small beside it. make the world bigger first, on the loop through the square room."
music = 17
local a = first(15)
local b = room(a, hex.n, 25, sq.left)
glue(b, sq.upper, a, hex.s, "opaque")
local f = room(a, hex.ne, 15, hex.sw)
entity(f, {type = "endflower", x = 0, y = 0})
start{room = a, scale = 0.24}
othergoal()
