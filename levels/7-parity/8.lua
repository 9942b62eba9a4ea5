-- A ring of four rooms with one mirror door: each room lights up once as you
-- are and once mirrored, so the way to light them all is round the ring both
-- ways round. The figure stands in the doorway of its room on the right way
-- round, so that room cannot be lit purple from there: go round mirrored
-- first, past the harmless figure, and come back the right way round to the
-- figure's other door, far from where it waits.
say "last: four rooms in a ring, one door a mirror. light every room twice, purple the right way round and teal mirrored, and the house lets you go. a figure keeps one room."
music = 37
local s = first(15)
-- dark doors on opposite sides of the ring, so that no view goes all the way
-- round, and the figure is never drawn twice
local a = room(s, hex.ne, 15, hex.sw, "opaque")
-- the figure's room is a long hall: its two doors lie far apart, so that the
-- figure, waiting at one, gives a slow player time at the other
local f = room(a, hex.n, 20, 2)
local b = room(f, 6, 15, hex.s, "opaque")
glue(b, hex.nw, s, hex.n, "odd")
-- quicker than you, in the doorway the ring reaches the right way round
entity(f, {type = "parity", mode = "vis", speed = 0.08, x = 0, y = -2.3})
start{room = s, scale = 0.2}
explore{count = 7, orient = true}
-- lit rooms much brighter, so that the count can be read off the screen; the
-- lit purple stays dark enough for the red figure
colours.visitedOdd = {0.28, 0.06, 0.55}
colours.visitedEven = {0.05, 0.45, 0.42}
