-- A figure that is gone while you are mirrored: through the mirror door its
-- room looks empty. The goal must be entered as you are, and its door is a
-- mirror too, so only the mirrored way through the figure's room arrives right;
-- along that way the goal is drawn purple.
say "this figure is gone while you are mirrored, and catches you while you are not. enter the five sided room beyond it unmirrored: drawn purple, as yours is now."
music = 34
local a = first(15)
local r = room(a, hex.n, 15, hex.s)
entity(r, {type = "parity", mode = "invis", speed = 0.05, x = 0, y = -0.3})
local b = room(a, hex.ne, 15, hex.sw, "odd")
-- into the figure room by its lower left, not the corner it shares with the
-- start room: so the mirror room is drawn once, not twice over itself; the
-- goal lies straight across from that door
glue(b, hex.n, r, hex.sw)
local goal = room(r, hex.ne, 5, 2, "odd")
start{room = a, scale = 0.25}
visit{room = goal, handed = NORMAL}
-- no second green mark in the copies of the start room seen round the loop
colours.hideReflections = true
