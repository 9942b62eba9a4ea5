-- One sentry's room behind two doors: huge through the wide top, tiny through
-- the narrow door. The beam keeps its own pace; where the room looks huge you
-- are small in it and cannot cross before the beam comes round, where it
-- looks tiny you cross it in a few long strides.
say "a sentry's room shows huge above, tiny past the narrow door. this beam turns anticlockwise. where a room looks small you are big in it. reach the ten sided room."
music = 30
local a = first(25)
local s = room(a, sq.top, 15, hex.s)
glue(a, sq.tiny, s, hex.se, "opaque")
-- a turn in 3 s, anticlockwise: the way from the narrow door to the goal
-- runs with it
sentry(s, 15, 0.07, 0)
local goal = room(s, hex.n, 31, 0)
start{room = a, x = -0.3, y = -0.2, scale = 0.6}
visit{room = goal}
colours.hideReflections = true
