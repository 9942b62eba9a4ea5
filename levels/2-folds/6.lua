-- A side glued to itself turns you round.
say "the north side of this room is glued to itself. try it, then take the long way round to the goal."
music = 9
local a = first(15)
glue(a, hex.n, a, hex.n)
local w = corridor(a, hex.nw, 15, 3, hex.se, hex.n)
glue(w[3], hex.s, w[3], hex.s)
local goal = room(w[3], hex.ne, 1, 1)
start{room = a}
visit{room = goal}
