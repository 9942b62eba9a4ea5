-- A sentry turns between you and the goal: watch it through the door, then go.
say "a sentry turns its red beam in the middle room. watch it from here, and walk to the room beyond just after the beam has passed your door."
music = 29
local a = first(15)
local b = room(a, hex.n, 15, hex.s)
sentry(b, 15, {speed = 0.07, x = 0.45, y = 0, angle = 2.2})
local goal = room(b, hex.n, 15, hex.s)
start{room = a}
visit{room = goal}
