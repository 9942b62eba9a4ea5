-- The great doctor, past two guards: draw the first one away and come back
-- in by its other door; pass the second through the door that leads back
-- into its own room.
say "the great doctor waits past two guards. one has a room with two ways in; the other, a room with a door into itself."
music = 28
local s = first(15)
local t = room(s, hex.n, 15, hex.s)
local g1 = room(s, hex.ne, 15, hex.sw)
glue(t, hex.se, g1, hex.nw)
local g2 = room(g1, hex.n, 15, hex.s, "opaque")
glue(g2, hex.se, g2, hex.nw)
local d = room(g2, hex.n, 15, hex.s)
entity(g1, {type = "bigmover", speed = 0.06, x = 0, y = 0.7})
entity(g2, {type = "bigmover", speed = 0.06, x = 0, y = 0.6})
entity(d, {type = "bigdoctor", speed = 0.035, x = 0, y = 0.4})
start{room = s, y = -0.3}
othergoal()
