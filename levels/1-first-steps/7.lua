-- A small maze: dead ends, a loop, and the goal behind a long hall.
say "a small maze. some ways end, one goes round. the goal is a room shaped like a star of ten sides."
music = 4
local hub = first(15)
local w = corridor(hub, hex.nw, 15, 2, hex.se, hex.nw)
glue(w[2], hex.n, hub, hex.s)
local e = room(hub, hex.ne, 4, 1)
local e2 = room(e, 3, 15, hex.s)
local dead = room(e2, hex.n, 1, 0)
local long = room(e2, hex.ne, 16, 2)
local goal = room(long, 4, 31, 0)
room(hub, hex.se, 5, 3)
start{room = hub}
visit{room = goal}
