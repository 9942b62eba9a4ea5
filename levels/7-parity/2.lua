-- A figure that guards the middle room, quicker than you, harmless to your
-- reflection: come in through the mirror door, where it shows cyan.
say "a red figure guards the room ahead, quicker than you. while you are mirrored it shows cyan and cannot harm you. reach the five sided room beyond its room."
music = 34
local a = first(15)
local m = room(a, hex.n, 15, hex.s)
entity(m, {type = "parity", mode = "vis", speed = 0.08, x = 0, y = 0})
local b = room(a, hex.ne, 15, hex.sw, "odd")
-- into the figure room by its lower left, not the corner it shares with the
-- start room: so the mirror room is drawn once, not twice over itself; the
-- goal lies straight across from that door
glue(b, hex.n, m, hex.sw)
local goal = room(m, hex.ne, 5, 2)
start{room = a, scale = 0.25}
visit{room = goal}
-- no second green mark in the copies of the start room seen round the loop
colours.hideReflections = true
