-- A room whose top side is glued to its own bottom side, beside another
-- folded the same way: walking up never leaves the room you are in.
say "this room's top side opens onto its own bottom side: walking up brings you back in from below. find the way to the five-sided room."
music = 6
local a = first(15)
glue(a, hex.n, a, hex.s)
local b = room(a, hex.ne, 15, hex.sw)
glue(b, hex.n, b, hex.s)
local goal = room(b, hex.se, 5, 2)
start{room = a}
visit{room = goal}
