-- One sentry room behind two doors: through one it looks small, and you are big
-- in it. Both doors are dark, so the room does not show itself again and again
-- through its own doors.
say "both doors here open into the sentry's room, at two sizes. where it looks small you are big in it, and a few steps take you across to the room past it."
music = 30
local a = first(15)
local b = room(a, hex.n, 25, 1, "opaque")
glue(a, hex.s, b, 0, "opaque")
local goal = room(b, 4, 15, hex.n)
sentry(b, 25, {speed = 0.12, x = -0.3, y = 0.2, angle = 0})
start{room = a, angle = 0}
visit{room = goal}
