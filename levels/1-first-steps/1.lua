-- A row of rooms and a side room: rooms light up once entered.
say "a room changes colour once you have been inside. light up four new rooms."
music = 1
local a = first(15)
local row = corridor(a, hex.n, 15, 3, hex.s, hex.n)
room(row[2], hex.ne, 5, 2)
room(a, hex.sw, 5, 0)
start{room = a}
explore{count = 4}
