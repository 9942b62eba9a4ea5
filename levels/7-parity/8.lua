-- A ring of six rooms with one mirror door: each room lights up once as you
-- are and once mirrored. One lap round turns you round, so the way to light
-- them all is round and round again. The figure's room lights purple last:
-- on the mirrored lap the figure follows you, harmless, to the door you leave
-- by, and waits there; come back the right way round by the other door, and
-- the room is lit the moment you step in.
say "last: six rooms in a ring, one door a mirror. each room lights up once purple and once teal, even the one a figure keeps. light them all to leave the house."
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
explore{count = 11, orient = true}
-- lit rooms much brighter, so that the count can be read off the screen; the
-- lit purple stays dark enough for the red figure
colours.visitedOdd = {0.28, 0.06, 0.55}
colours.visitedEven = {0.05, 0.45, 0.42}
