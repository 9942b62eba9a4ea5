-- Many shapes, one tour.
say "rooms come in many shapes: three sides, five, eight, ten. light up eight rooms to leave the first steps behind."
music = 5
local a = first(15)
local tri = room(a, hex.n, 1, 1)
local pent = room(tri, 2, 5, 3)
local oct = room(pent, 1, 29, 4)
local dec = room(oct, 0, 31, 5)
glue(dec, 2, a, hex.ne)
local hept = room(a, hex.s, 28, 2)
local hall = room(hept, 5, 17, 1)
room(hall, 5, 15, hex.s)
room(a, hex.sw, 0, 0)
local d2 = room(tri, 0, 2, 0)
start{room = a}
explore{count = 8}
