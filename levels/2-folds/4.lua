-- Folded rooms in a ring.
say "a ring of rooms, some folded, some not. light up six."
music = 8
local a = first(5)
local ring = {a}
for i = 1, 5 do ring[i + 1] = room(ring[i], 0, 5, 2) end
glue(ring[6], 0, a, 2)
glue(ring[2], 1, ring[2], 4)
glue(ring[4], 3, ring[4], 4)
room(ring[3], 4, 28, 0)
start{room = a}
explore{count = 6}
