-- Going round the loop one way shrinks you, the other way grows you.
say "round this loop one way and you grow, the other way and you shrink. light up seven rooms, counting each size."
music = 17
local a = first(15)
local b = room(a, hex.n, 25, sq.left)
glue(b, sq.upper, a, hex.s)
local c = room(a, hex.se, 5, 0)
start{room = a}
explore{count = 7, scale = true}
