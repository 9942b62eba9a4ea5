-- Doctor behind a follower: the follower is slower than you and cannot leave
-- its room, so a walk across it that does not stop is safe; the doctor comes
-- to meet you in the room beyond.
intro = true
say "let the blue doctor reach you. the red follower on the way is slower than you, and never leaves its room; but while you are in it, it keeps coming."
music = 24
local s = first(15)
local f = room(s, hex.ne, 15, hex.sw)
local d = room(f, hex.ne, 15, hex.sw)
entity(f, {type = "bigmover", speed = 0.031, x = 0.5, y = -0.82})
entity(d, {type = "bigdoctor", speed = 0.035, x = 0.3, y = 0.4})
start{room = s}
othergoal()
