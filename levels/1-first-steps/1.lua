-- Rooms light up once entered; walking straight finds only one new room.
say "a room changes colour once you have been inside it. light up two new rooms: straight ahead there is only one."
music = 1
local a = first(15)
local b = room(a, hex.n, 15, hex.s)
room(b, hex.ne, 5, 2)
room(a, hex.sw, 5, 0)
start{room = a}
explore{count = 2}
