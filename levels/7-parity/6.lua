-- A mirror past a sentry.
say "a mirror hangs beyond the sentry's room. walk into it."
music = 36
local a = first(15)
local b = room(a, hex.n, 15, hex.s)
entity(b, {type = "sentry", speed = 0.02, x = 0.5, y = 0.2, angle = 0})
local c = room(b, hex.ne, 5, 0, "odd")
mirror(c, 2)
start{room = a}
mirrorgoal{}
