-- Five square rooms round one corner, where four would fit: walking round
-- the corner takes five rooms, and the screen draws the fifth over the first,
-- with the player seen in it turned on its side.
say "five square rooms meet at one corner here, where only four would fit, so the screen draws one over another. light up the four that are not yours."
music = 4
-- shape 0 is a square standing on a corner; its corner (1, 0) lies between
-- edges 0 and 1, and each room's edge 1 is glued to the next room's edge 0
local sq = {first(0)}
for i = 2, 5 do sq[i] = room(sq[i - 1], 1, 0, 0) end
glue(sq[5], 1, sq[1], 0)
start{room = sq[1], angle = math.pi * 5 / 4, scale = 0.3}
explore{count = 4}
