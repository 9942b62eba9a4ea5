-- The doctor past everything: the guard's room opens into itself, so walk
-- out of its lower left side to come back in by its upper right, far from the
-- guard; rest in the empty room above and turn there; cross the last
-- follower's room straight, without stopping.
say "last: the doctor is past a guard whose room opens into itself, an empty room, and one more follower. use what you know."
music = 28
local s = first(15)
local g = room(s, hex.n, 15, hex.s, "opaque")
glue(g, hex.sw, g, hex.ne)
local r = room(g, hex.n, 15, hex.s, "opaque")
local f = room(r, hex.ne, 15, hex.sw)
local d = room(f, hex.ne, 15, hex.sw)
entity(g, {type = "bigmover", speed = 0.07, x = 0.2, y = 0.7})
entity(f, {type = "bigmover", speed = 0.031, x = 0.5, y = -0.85})
entity(d, {type = "bigdoctor", speed = 0.031, x = 0.4, y = 0.6})
start{room = s, x = -0.1, y = 0.45}
othergoal()
