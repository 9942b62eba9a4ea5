-- The narrow door straight ahead: beyond it the rooms are small and the
-- player, the same size on screen, is large in them for a few rooms.
intro = true
say "walk through the narrow door ahead. the rooms beyond it are small, so there you are big. go on to the ten sided room."
music = 11
local a = first(25)
local h1 = room(a, sq.tiny, 15, hex.s)
local h2 = room(h1, hex.n, 15, hex.s)
local goal = room(h2, hex.n, 31, 0)
start{room = a, x = 0.45, y = 0, angle = EAST, scale = 0.8}
visit{room = goal}
