-- The first room: walk through the open side into the next one, a room of
-- another shape, so that the goal is told by what it looks like.
say "you wake in a small room. hold up to walk, down to step back, left and right to turn. the top side is open: walk through it into the five-sided room."
music = 1
intro = true
local here = first(15)
-- shape 12 has five sides; its side 2 is as long as a hexagon's
local there = room(here, hex.n, 12, 2)
start{room = here, y = -0.4}
visit{room = there}
