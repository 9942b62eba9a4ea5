-- Doors glued to themselves, behind dark doors: through one you see your own
-- room turned round. Walking up from the start runs into one and back out,
-- so holding up only lights two rooms; the fourth lies to the upper right.
say "light up four rooms. some of these dark doors are glued to themselves: through them you see your own room, turned round. they bring you straight back."
music = 9
local hub = first(15)
glue(hub, hex.nw, hub, hex.nw, "opaque")
local a = room(hub, hex.n, 15, hex.s, "opaque")
glue(a, hex.ne, a, hex.ne, "opaque")
local c = room(a, hex.n, 15, hex.s, "opaque")
glue(c, hex.n, c, hex.n, "opaque")
glue(c, hex.nw, c, hex.nw, "opaque")
local b = room(hub, hex.ne, 15, hex.sw, "opaque")
glue(b, hex.n, b, hex.n, "opaque")
local d = room(b, hex.ne, 15, hex.sw, "opaque")
glue(d, hex.n, d, hex.n, "opaque")
glue(d, hex.ne, d, hex.ne, "opaque")
start{room = hub}
explore{count = 4}
