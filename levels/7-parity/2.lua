-- A figure that guards the middle room, harmless to your reflection: come in
-- through the mirror door, where it shows cyan.
say "a red figure guards the middle room. mirrored, you can walk past it, straight across, to the room beyond."
music = 34
local a = first(15)
local m = room(a, hex.n, 15, hex.s)
entity(m, {type = "parity", mode = "vis", speed = 0.08, x = 0, y = 0})
local b = room(a, hex.nw, 15, hex.se, "odd")
-- into the figure room by its lower right, not the corner it shares with the
-- start room: so the mirror room is drawn once, not twice over itself; the
-- goal lies straight across from that door
glue(b, hex.n, m, hex.se)
local goal = room(m, hex.nw, 15, hex.se)
start{room = a, scale = 0.3}
visit{room = goal}
