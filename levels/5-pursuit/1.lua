-- Survive: one follower, a ring of rooms to run through.
say "a follower waits in the next room. do not let it touch you. stay alive for twenty seconds."
music = 24
local a = first(15)
local ring = corridor(a, hex.n, 15, 3, hex.s, hex.n)
glue(ring[3], hex.n, a, hex.s)
entity(ring[1], {type = "mover", speed = 0.025, x = 0, y = 0})
start{room = a}
timer{seconds = 20}
