-- Survive longer, with followers in several rooms.
say "one way on: followers in three rooms. stay alive for thirty seconds."
music = 25
local a = first(29)
local r = {}
for i, e in ipairs({0, 2, 4, 6}) do r[i] = room(a, e, 15, hex.s) end
glue(r[1], hex.n, r[2], hex.n)
glue(r[3], hex.n, r[4], hex.n)
entity(r[1], {type = "mover", speed = 0.03, x = 0, y = 0.2})
entity(r[3], {type = "mover", speed = 0.03, x = 0, y = 0.2})
entity(a, {type = "mover", speed = 0.02, x = 0.5, y = 0.5})
start{room = r[2]}
timer{seconds = 30}
