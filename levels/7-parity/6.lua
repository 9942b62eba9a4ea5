-- Everything at once: a guard passed mirrored, and a goal entered
-- small, through the door where it looks big.
say "enter the top room mirrored and small. two doors show it, drawn over each other: through the one where it looks big you arrive small."
music = 37
local a = first(15)
local g = room(a, hex.n, 15, hex.s)
entity(g, {type = "parity", mode = "vis", speed = 0.08, x = 0, y = 0})
local b = room(a, hex.nw, 15, hex.se, "odd")
-- into the guard's room by its lower right, not the corner it shares with the
-- start room: so the mirror room is drawn once, not twice over itself
glue(b, hex.n, g, hex.se)
local s = room(g, hex.n, 15, hex.s)
-- the square and the goal behind it show only from the room before them, where
-- the choice of door is made, not over everything from the rooms before
local t = room(s, hex.n, 25, 1, "opaque")
local goal = room(t, 0, 15, hex.s)
-- the goal at its own size, seen straight through the room before it; dark, so
-- the goal and the square do not show each other again and again
glue(s, hex.ne, goal, hex.sw, "opaque")
start{room = a, y = -0.4, scale = 0.3}
visit{room = goal, handed = MIRRORED, size = 5, test = "larger"}
