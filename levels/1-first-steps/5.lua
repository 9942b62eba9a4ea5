-- Five square rooms round one corner, where four would fit, and the player
-- starts in the middle one. The two ends of the row, the first and the
-- fifth, are both drawn across the corner, one over the other, with no door
-- between them: lighting one leaves the other unlit under it, and the way to
-- it is round the other side.
say "five square rooms go round this corner, where only four would fit, so the screen draws two of them in one place. light up the four that are not yours."
music = 3
-- shape 0 is a square standing on a corner; its corner (1, 0) lies between
-- edges 0 and 1, and each room's edge 1 is glued to the next room's edge 0
local q = {first(0)}
for i = 2, 5 do q[i] = room(q[i - 1], 1, 0, 0) end
start{room = q[3], angle = math.pi / 4, scale = 0.28}
explore{count = 4}
