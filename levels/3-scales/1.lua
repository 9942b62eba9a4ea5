-- Straight ahead: a narrow door, two small rooms, then the narrow door of a
-- second square met from its wide side. The player is large for two rooms,
-- then the world is its own size again: both halves of the rule in one walk.
-- The goal asks for the start's size, so that the head-up display shows the
-- world's size change at each door.
intro = true
say "a narrow door shows the room beyond small: go in and you are big, the world small round you. from its wide side it makes the world big again. reach the far square room."
music = 11
local a = first(25)
local h1 = room(a, sq.tiny, 15, hex.s)
local h2 = room(h1, hex.n, 15, hex.s)
local goal = room(h2, hex.n, 25, sq.tiny)
start{room = a, x = 0.45, y = 0, angle = EAST, scale = 0.62}
visit{room = goal, size = SIZE.at_0_6, test = "larger"}
