-- The two-width loop as a counting puzzle: each room counts once per size,
-- and the sizes come from going round one way or the other.
say "each room counts once for each size you see it at. round one way the world grows, round the other it shrinks. find three new ones."
music = 18
local a = first(15)
local b = room(a, hex.n, 25, sq.left)
glue(b, sq.upper, a, hex.s, "opaque")
start{room = a, scale = 0.28}
explore{count = 3, scale = true}
