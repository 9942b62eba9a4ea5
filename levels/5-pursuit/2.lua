-- Survive: the follower in your long room is coming down it. The rooms
-- beside it have followers too; the one on the right keeps to its far corner
-- and has a second door, straight across, on to a room with nobody in it.
say "stay alive for four seconds. a follower is coming down your room, but no follower ever leaves its own room."
music = 25
local s = first(20)
local a = room(s, 3, 15, hex.ne)
local b = room(s, 1, 15, hex.nw)
local e = room(b, hex.se, 15, hex.nw)
entity(s, {type = "bigmover", speed = 0.045, x = 0, y = 1.5})
entity(a, {type = "bigmover", speed = 0.05, x = -0.3, y = 0.1})
entity(b, {type = "bigmover", speed = 0.04, x = 0.3, y = 0.75})
start{room = s, x = 0, y = -1.7, scale = 0.3}
timer{seconds = 4}
