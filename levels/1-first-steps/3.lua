-- A loop: walking north for ever comes back from the south.
say "the hall to the north goes round and comes back. the way out is to one side of it."
music = 2
local a = first(15)
local b = room(a, hex.n, 15, hex.s)
local c = room(b, hex.n, 15, hex.s)
glue(c, hex.n, a, hex.s)
local out = room(c, hex.ne, 1, 1)
room(a, hex.nw, 5, 1)
start{room = a}
visit{room = out}
