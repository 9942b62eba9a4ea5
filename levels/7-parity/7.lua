-- A door inside the figure's room: its lower left side is glued to its upper
-- right one through a mirror. You come in mirrored, so the figure is gone,
-- frozen by the upper right; seen through either side of that door it shows
-- red, beside you through the lower left one, far off through the upper
-- right one. To reach the goal the right way round, turn back through that
-- door away from the figure: in beside where it stands, out at the lower left.
say "enter the five sided room unmirrored. the figure is gone while you are mirrored, and back where it was when you are not. a door of its room opens back into it."
music = 36
local a = first(15)
local f = room(a, hex.n, 15, hex.s, "odd")
entity(f, {type = "parity", mode = "invis", speed = 0.036, x = 0.62, y = 0.42})
-- dark, so that the figure's room is drawn once through it, not as an endless
-- row of copies
glue(f, hex.sw, f, hex.ne, "odd opaque")
local h = room(f, hex.nw, 15, hex.se)
local goal = room(h, hex.n, 5, 2)
start{room = a, y = -0.3, scale = 0.2}
visit{room = goal, handed = NORMAL}
colours.hideReflections = true
