-- Survive: the follower in your room is coming; of the rooms around you,
-- only one has nothing in it.
say "a follower shares your room. stay alive for five seconds: go at once to a room where nothing can follow you."
music = 25
local s = first(15)
local n = room(s, hex.n, 15, hex.s)
local nw = room(s, hex.nw, 15, hex.se)
local ne = room(s, hex.ne, 15, hex.sw)
local sw = room(s, hex.sw, 15, hex.ne)
entity(s, {type = "bigmover", speed = 0.031, x = 0.5, y = 0.8})
entity(n, {type = "bigmover", speed = 0.035, x = 0, y = 0.2})
entity(ne, {type = "bigmover", speed = 0.035, x = 0, y = 0})
entity(sw, {type = "bigmover", speed = 0.035, x = 0, y = 0})
start{room = s, x = -0.3, y = -0.5}
timer{seconds = 5}
