-- Straight ahead: a narrow door, two small rooms, then the narrow door of a
-- second square met from its wide side. The player is large for two rooms,
-- then the world is its own size again: both halves of the rule in one walk.
intro = true
say "a narrow door shows the room beyond it small, and you big in it. from its wide side a narrow door makes you small again. walk on to the other square room."
music = 11
local a = first(25)
local h1 = room(a, sq.tiny, 15, hex.s)
local h2 = room(h1, hex.n, 15, hex.s)
local goal = room(h2, hex.n, 25, sq.tiny)
start{room = a, x = 0.45, y = 0, angle = EAST, scale = 0.8}
visit{room = goal}
