-- Hide: the follower in the long room is a good deal quicker than you, so
-- running round it does not last. Of the two small rooms by the start, the
-- one on the right has a follower of its own; the one on the left is empty,
-- and a follower never leaves its room.
say "stay alive for four seconds. the follower in your room is quicker than you, but no follower ever leaves its own room."
music = 25
local s = first(20)
local a = room(s, 3, 15, hex.ne)
local b = room(s, 1, 15, hex.nw)
entity(s, {type = "bigmover", speed = 0.085, x = 0, y = 2.3})
entity(b, {type = "bigmover", speed = 0.05, x = 0.35, y = -0.3})
start{room = s, x = 0, y = -1.9, scale = 0.22}
timer{seconds = 4}
