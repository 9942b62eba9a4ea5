-- Rest where nothing moves: the followers stand still while you are out of
-- their rooms, so cross each follower's room without stopping, and stop to
-- look only in the empty room between them: turn there until the doctor is
-- straight ahead, then walk.
say "followers stand still while you are out of their rooms. the doctor is past two: rest in the empty room between, turn there, then cross without stopping."
music = 25
local s = first(15)
local f1 = room(s, hex.n, 15, hex.s)
local r = room(f1, hex.n, 15, hex.s)
local f2 = room(r, hex.ne, 15, hex.sw)
local d = room(f2, hex.ne, 15, hex.sw)
entity(f1, {type = "bigmover", speed = 0.035, x = -0.85, y = 0.05})
entity(f2, {type = "bigmover", speed = 0.031, x = 0.5, y = -0.85})
entity(d, {type = "bigdoctor", speed = 0.031, x = 0.4, y = 0.6})
start{room = s, y = -0.3}
othergoal()
