-- Rooms within rooms: each one a little larger inside.
say "rooms within rooms. reach the fourth while very large; the short way in leaves you too small."
music = 15
local a = first(15)
local chain = {room(a, hex.n, 25, sq.left)}
for i = 2, 4 do chain[i] = room(chain[i - 1], sq.upper, 25, sq.left) end
glue(a, hex.ne, chain[4], sq.top)
start{room = a}
visit{room = chain[4], size = SIZE.at_0_01, test = "smaller"}
