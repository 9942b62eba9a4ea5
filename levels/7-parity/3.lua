-- A figure that is gone while you are reversed: through the mirror door its
-- room looks empty. The goal must be entered as you are, so a second mirror
-- door on the far side turns you back.
say "this figure is gone while you are reversed. reach the room beyond its upper right door as you are, not reversed."
music = 34
local a = first(15)
local r = room(a, hex.n, 15, hex.s)
entity(r, {type = "parity", mode = "invis", speed = 0.05, x = 0, y = -0.3})
local b = room(a, hex.nw, 15, hex.se, "odd")
glue(b, hex.n, r, hex.sw)
local turn = room(r, hex.ne, 15, hex.sw, "odd")
local goal = room(turn, hex.n, 15, hex.s)
start{room = a, scale = 0.3}
visit{room = goal, handed = NORMAL}
