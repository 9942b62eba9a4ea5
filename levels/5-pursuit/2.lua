-- Survive: the follower in your long room is coming; of the rooms around
-- you, only one has nothing in it.
say "a follower shares your room. stay alive for four seconds: go to a room where nothing can follow you."
music = 25
local s = first(20)
local top = room(s, 6, 15, hex.s)
local left = room(s, 3, 29, 7)
local right = room(s, 1, 29, 5)
entity(s, {type = "bigmover", speed = 0.032, x = 0, y = 2.1})
entity(top, {type = "bigmover", speed = 0.035, x = 0, y = 0})
entity(left, {type = "bigmover", speed = 0.035, x = 0, y = 0})
start{room = s, x = 0, y = -1.5}
timer{seconds = 4}
