-- Sentries in a ring of rooms.
say "sentries turn in three of these rooms. light up five rooms without being swept."
music = 30
local a = first(29)
local r = {}
for i, e in ipairs({0, 2, 4, 6}) do r[i] = room(a, e, 15, hex.s) end
entity(r[1], {type = "sentry", speed = 0.02, x = 0, y = 0, angle = 0})
entity(r[2], {type = "sentry", speed = -0.02, x = 0, y = 0, angle = 1})
entity(r[3], {type = "sentry", speed = 0.03, x = 0.5, y = 0, angle = 2})
room(r[4], hex.n, 5, 0)
start{room = a}
explore{count = 5}
