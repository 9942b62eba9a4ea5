-- Doctor behind a follower: the follower's room lies on the straight way to
-- the doctor; walk through it without stopping and it cannot catch you.
say "the blue doctor ends the level well when it reaches you. it waits past a red follower. turn until it is straight above you, then go to it without stopping."
music = 24
local s = first(15)
local f = room(s, hex.ne, 15, hex.sw)
local d = room(f, hex.ne, 15, hex.sw)
entity(f, {type = "bigmover", speed = 0.031, x = 0.5, y = -0.85})
entity(d, {type = "bigdoctor", speed = 0.035, x = 0.3, y = 0.4})
start{room = s}
othergoal()
