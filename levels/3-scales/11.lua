-- Great halls and the rooms at their edges.
say "two great halls and the small rooms around them. light up eight."
music = 16
local a = first(15)
local h1 = room(a, hex.n, 16, 1)
local h2 = room(h1, 4, 17, 1)
room(h1, 0, 15, hex.sw)
room(h1, 3, 5, 0)
room(h2, 0, 29, 0)
room(h2, 5, 15, hex.s)
room(h2, 3, 1, 0)
room(a, hex.s, 0, 0)
start{room = a}
explore{count = 8}
