-- A figure that is gone while you are mirrored: through the mirror door its
-- room looks empty. The goal must be entered as you are, and its door is a
-- mirror too, so only the mirrored way through the figure's room arrives right.
say "this figure is gone while you are mirrored. enter the room at its upper left unmirrored."
music = 34
local a = first(15)
local r = room(a, hex.n, 15, hex.s)
entity(r, {type = "parity", mode = "invis", speed = 0.05, x = 0, y = -0.3})
local b = room(a, hex.nw, 15, hex.se, "odd")
-- into the figure room by its lower right, not the corner it shares with the
-- start room: so the mirror room is drawn once, not twice over itself; the
-- goal lies straight across from that door
glue(b, hex.n, r, hex.se)
local goal = room(r, hex.nw, 15, hex.se, "odd")
start{room = a, scale = 0.3}
visit{room = goal, handed = NORMAL}
