-- One slow sentry between you and the goal.
say "a sentry sweeps the middle room. slip past its beam to the room beyond."
music = 29
local a = first(15)
local b = room(a, hex.n, 15, hex.s)
entity(b, {type = "sentry", speed = 0.025, x = 0.6, y = 0, angle = 0})
local goal = room(b, hex.n, 15, hex.s)
start{room = a}
visit{room = goal}
