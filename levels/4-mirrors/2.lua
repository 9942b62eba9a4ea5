-- A mirror in the start room; no door may be used.
say "one wall of this room is a true mirror. walk into it. the other doors will not let you through."
music = 20
local a = first(15)
mirror(a, hex.ne)
room(a, hex.n, 15, hex.s)
room(a, hex.sw, 5, 0)
start{room = a}
mirrorgoal{nomove = true}
