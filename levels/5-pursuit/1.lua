-- Doctor behind a follower: cross the follower's room far from it.
say "the blue doctor ends the level well when it reaches you. it waits two rooms to your right, past a red follower. go to it."
music = 24
local s = first(15)
local f = room(s, hex.ne, 15, hex.sw)
local d = room(f, hex.se, 15, hex.nw)
entity(f, {type = "bigmover", speed = 0.035, x = 0, y = 0.55})
entity(d, {type = "bigdoctor", speed = 0.035, x = 0.3, y = 0.3})
start{room = s}
othergoal()
