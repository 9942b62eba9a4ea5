-- The first room: walk through the open side into the next one.
say "you wake in a small bright room. up and down walk, left and right turn. one side is open: walk through it."
music = 1
local here = first(15)
local there = room(here, hex.n, 15, hex.s)
start{room = here, y = -0.4}
visit{room = there}
