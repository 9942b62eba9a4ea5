-- Survive among figures: mirrored they cannot touch you.
say "figures in every room, and time to pass. stay alive for thirty seconds; remember what they cannot touch."
music = 36
local a = first(15)
local ring = corridor(a, hex.n, 15, 3, hex.s, hex.n, "odd")
glue(ring[3], hex.n, a, hex.s, "odd")
for _, r in ipairs(ring) do entity(r, {type = "parity", mode = "vis", speed = 0.02, x = 0, y = 0.3}) end
entity(a, {type = "mover", speed = 0.015, x = 0.5, y = 0.4})
start{room = a}
timer{seconds = 30}
