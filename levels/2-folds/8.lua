-- The last fold level: two ways leave the start and are one hall that goes
-- round, through six rooms each folded its own way (doors glued to each
-- other, doors glued to themselves, two sides glued round a corner, a
-- four-sided room folded across), back into the start by its other door.
-- Behind dark doors the hall never shows the player; the lit start at the
-- end of it does. Dead ends hang off the start and off the hall.
say "folds and a hall that goes round. a door that shows you leads back, and so does a door that shows a lit room. light up every room to leave the folds."
music = 10
local h = first(15)
selfdoor(h, hex.ne)
fold(h, hex.s, hex.se)
local a = room(h, hex.n, 15, hex.s, DARK)
fold(a, hex.n, hex.ne)
local b = room(a, hex.nw, 22, 3, DARK)
fold(b, 0, 2)
local c = room(b, 1, 15, hex.s, DARK)
fold(c, hex.n, hex.ne, "")
local d = room(c, hex.nw, 15, hex.se, DARK)
selfdoor(d, hex.n)
local e = room(d, hex.sw, 15, hex.ne, DARK)
fold(e, hex.nw, hex.sw)
local f = room(e, hex.s, 15, hex.n, DARK)
selfdoor(f, hex.sw)
glue(f, hex.se, h, hex.nw, DARK)
room(d, hex.s, 15, hex.n, DARK)
local x = room(h, hex.sw, 15, hex.ne, DARK)
room(x, hex.s, 15, hex.n, DARK)
start{room = h}
explore{count = 9}
