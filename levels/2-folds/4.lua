-- Rooms in a row behind dark doors, to be lit up one after the other: the lit
-- colour and the count show whether a door led on or back. Each has three
-- doors on its far side: two are glued to each other (through them you see
-- this same room again, with yourself in it), one leads on.
say "light up six rooms. in each six-sided room two dark doors are glued to each other and lead back into it: through them you see yourself. take the third."
music = 8
local a = first(15)
glue(a, hex.nw, a, hex.n, "opaque")
local r1 = foldroom(a, hex.ne, hex.s, hex.ne)
local r2 = foldroom(r1, hex.ne, hex.s, hex.nw)
local r3 = foldroom(r2, hex.nw, hex.s, hex.n)
local r4 = foldroom(r3, hex.n, hex.s, hex.nw)
local r5 = foldroom(r4, hex.nw, hex.s, hex.ne)
room(r5, hex.ne, 5, 2, "opaque")
start{room = a}
explore{count = 6}
