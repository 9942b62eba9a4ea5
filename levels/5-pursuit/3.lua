-- The lure: the follower sits by the doctor's door. Draw it away through one
-- door, step out, and come back in by the other.
say "a follower guards the doctor's door. it moves only while you are in its room, and waits where it stopped when you leave."
music = 25
local s = first(15)
local t = room(s, hex.n, 15, hex.s)
local f = room(s, hex.ne, 15, hex.sw)
glue(t, hex.se, f, hex.nw)
local d = room(f, hex.n, 15, hex.s)
entity(f, {type = "bigmover", speed = 0.06, x = 0, y = 0.7})
entity(d, {type = "bigdoctor", speed = 0.035, x = 0, y = 0.3})
start{room = s, y = -0.3}
othergoal()
