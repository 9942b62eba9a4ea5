-- Rooms in a row behind dark doors. Each has three doors on its far side:
-- two are glued to each other (through them you see this same room again,
-- with yourself in it), one leads on.
say "in each of these rooms two of the dark doors are glued to each other and lead back into the same room. look for yourself through them, and take the other."
music = 8
local a = first(15)
glue(a, hex.nw, a, hex.n, "opaque")
local r1 = foldroom(a, hex.ne, hex.s, hex.ne)
local r2 = foldroom(r1, hex.ne, hex.s, hex.nw)
local r3 = foldroom(r2, hex.nw, hex.s, hex.n)
local r4 = foldroom(r3, hex.n, hex.s, hex.nw)
local r5 = foldroom(r4, hex.nw, hex.s, hex.ne)
local goal = room(r5, hex.ne, 5, 2, "opaque")
start{room = a}
visit{room = goal}
