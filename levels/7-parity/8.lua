-- A ring of six rooms with one mirror door: each room lights up once as you
-- are and once mirrored, except the figure's room, which you can only stand in
-- mirrored.
say "a last walk round the house: six rooms in a ring, one door a mirror. each room lights up unmirrored and again mirrored. a figure waits in one. light up ten."
music = 37
local n = first(15)
local ne = room(n, hex.se, 15, hex.nw)
local se = room(ne, hex.s, 15, hex.n)
-- dark doors on opposite sides of the ring, so that no view goes all the way
-- round and meets itself the other way round
local s = room(se, hex.sw, 15, hex.ne, "opaque")
local sw = room(s, hex.nw, 15, hex.se)
local nw = room(sw, hex.n, 15, hex.s)
glue(nw, hex.ne, n, hex.sw, "odd opaque")
entity(s, {type = "parity", mode = "vis", speed = 0.08, x = 0, y = 0})
start{room = n, scale = 0.3}
explore{count = 10, orient = true}
