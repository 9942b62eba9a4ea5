-- The last fold level: seven rooms behind dark doors in two ways from the
-- start, among them doors glued to themselves (they turn you round, a quick
-- way back), doors glued to another door of the same room, and doors that
-- lead on. Lit rooms stay lit when seen through a door, which tells the rooms
-- already found.
say "folds and dark doors together. light up all six other rooms to leave the folds. a lit room stays lit when you see it again."
music = 10
local hub = first(15)
glue(hub, hex.ne, hub, hex.ne, "opaque")
glue(hub, hex.s, hub, hex.se, "opaque")
local a = room(hub, hex.n, 15, hex.s, "opaque")
glue(a, hex.nw, a, hex.ne, "opaque")
local c = room(a, hex.n, 15, hex.s, "opaque")
glue(c, hex.n, c, hex.n, "opaque")
local e = room(c, hex.ne, 15, hex.sw, "opaque")
glue(e, hex.n, e, hex.s, "opaque")
glue(e, hex.ne, e, hex.ne, "opaque")
local b = room(hub, hex.nw, 15, hex.se, "opaque")
glue(b, hex.n, b, hex.n, "opaque")
local d = room(b, hex.sw, 15, hex.ne, "opaque")
glue(d, hex.nw, d, hex.se, "opaque")
local f = room(d, hex.s, 15, hex.n, "opaque")
glue(f, hex.sw, f, hex.sw, "opaque")
start{room = hub, scale = 0.25}
explore{count = 6}
