-- Five square rooms round a corner again, and the fifth is drawn over the
-- first, with no door between them. The five-sided room hangs on the fifth,
-- so it is drawn just beyond the start's right wall: the way to it is all
-- the way round the corner. Two dead ends stand in the other directions.
say "five rooms go round this corner too, and the screen draws the fifth over the first. reach the five-sided room."
music = 4
-- shape 0 is a square standing on a corner; its corner (1, 0) lies between
-- edges 0 and 1, and each room's edge 1 is glued to the next room's edge 0
local q = {first(0)}
for i = 2, 5 do q[i] = room(q[i - 1], 1, 0, 0) end
local goal = room(q[5], 3, 12, 3)
room(q[1], 2, 0, 0)
room(q[3], 3, 0, 0)
start{room = q[1], angle = math.pi * 5 / 4, scale = 0.4}
visit{room = goal}
