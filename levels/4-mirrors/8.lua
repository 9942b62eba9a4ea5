-- Every room both ways round: the mirror on the far wall is the only way to
-- turn round, so the rooms are lit purple on the way in and teal on the way
-- back. Lit rooms are drawn much brighter here, so the count can be read.
say "last: light up every room both ways round, once purple and once teal. you know where reflections come from."
music = 23
colours.visitedOdd = {0.50, 0.30, 0.70}
colours.visitedEven = {0.15, 0.50, 0.48}
local a = first(15)
local b = room(a, hex.n, 15, hex.s)
local side = room(b, hex.nw, 15, hex.se)
local c = room(b, hex.ne, 15, hex.sw)
mirror(c, hex.n)
start{room = a, y = -0.3}
explore{count = 7, orient = true}
