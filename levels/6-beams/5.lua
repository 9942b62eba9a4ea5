-- Two halls side by side, open to each other along their whole long wall,
-- a laser in each, each following you only in its own hall. The left one
-- starts in the tapered top, above the shared wall; the right one hangs low.
-- Stand in the left hall above the right laser's height and let the left one
-- come down; cross over above the right one, climb past the left one's
-- height beside it, and cross back above it.
say "last: two halls side by side, a laser in each. each laser follows you only in its own hall, and neither can be crossed. reach the five sided room above the left hall."
music = 31
lasercolours()
local a = first(15)
local left = room(a, hex.n, 20, 2)
local right = room(left, 0, 20, 4)
local goal = room(left, 6, 5, 2)
laser(left, 20, 0.016, 0, 2.3, 0)
laser(right, 20, 0.016, 0, -1.5, 0)
start{room = a, y = 0.4, scale = 0.13}
visit{room = goal}
