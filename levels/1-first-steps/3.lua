-- The hall goes round: two rooms, the top of the second glued to the bottom
-- of the first, so the hall is drawn without end and the player is seen in
-- every other room of it. Side rooms hang off it, drawn again with every
-- copy, and light up all at once: there are only four rooms to find.
say "this hall goes round: walk out of its top and you come back in at its bottom, so you see yourself in it again and again. light up every room."
music = 2
local s = first(15)
local a = room(s, hex.n, 15, hex.s)
glue(a, hex.n, s, hex.s)
room(s, hex.ne, 15, hex.sw)
local p = room(a, hex.nw, 15, hex.se)
room(p, hex.n, 15, hex.s)
start{room = s, scale = 0.27}
explore{count = 4}
