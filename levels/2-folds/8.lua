-- The last fold level: seven rooms of three shapes behind dark doors, in two
-- ways from the start, among them doors glued to themselves (they turn you
-- round), doors glued to another door of the same room, and doors that lead
-- on. Lit rooms stay lit when seen through a door, and the shapes tell the
-- rooms apart on the way back.
say "folds and dark doors together. light up all six other rooms to leave the folds. a lit room stays lit when you see it again."
music = 10
-- hexagon (shape 15) edges by direction are in hex; a square (shape 0) and a
-- pentagon (shape 5) are entered through their edge 2 or as noted
local hub = first(15)
glue(hub, hex.ne, hub, hex.ne, "opaque")
glue(hub, hex.s, hub, hex.se, "opaque")
-- up: a square, a pentagon, a hexagon, which ends the way
local a = room(hub, hex.n, 0, 2, "opaque")
glue(a, 1, a, 3, "opaque")
local c = room(a, 0, 5, 2, "opaque")
glue(c, 4, c, 4, "opaque")
local e = room(c, 0, 15, hex.sw, "opaque")
glue(e, hex.n, e, hex.s, "opaque")
glue(e, hex.ne, e, hex.ne, "opaque")
-- upper left: a pentagon, a square, a hexagon
local b = room(hub, hex.nw, 5, 0, "opaque")
glue(b, 2, b, 2, "opaque")
local d = room(b, 3, 0, 1, "opaque")
glue(d, 0, d, 2, "opaque")
local f = room(d, 3, 15, hex.n, "opaque")
glue(f, hex.sw, f, hex.sw, "opaque")
start{room = hub, scale = 0.36}
explore{count = 6}
