-- A room whose north side is glued to its own south side.
say "this room's north side opens onto its own south side. walk on and on; then find the side that leads elsewhere."
music = 6
local a = first(15)
glue(a, hex.n, a, hex.s)
local b = room(a, hex.ne, 15, hex.sw)
glue(b, hex.se, b, hex.nw)
local goal = room(b, hex.n, 5, 2)
start{room = a}
visit{room = goal}
