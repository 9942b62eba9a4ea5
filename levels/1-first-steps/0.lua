-- The first room: walk through the open side into the next one.
say "you wake in a small room. hold up to walk, down to step back, left and right to turn. the top side is open: walk through it."
music = 1
intro = true
local here = first(15)
local there = room(here, hex.n, 15, hex.s)
start{room = here, y = -0.4}
visit{room = there}
