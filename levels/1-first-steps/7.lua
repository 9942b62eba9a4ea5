-- Five square rooms round a corner again, and the fifth is drawn over the
-- first, with no door between them. The five-sided room hangs on the fifth,
-- so it is drawn just beyond the start's left wall: the way to it is all
-- the way round the corner. Two dead ends stand in other directions. Each
-- room past the second draws the room ahead over the one behind, so the
-- fifth shows its open side to the fourth.
say "five rooms go round this corner too, and the screen draws the fifth over the first. reach the five-sided room."
music = 4
-- shape 0 is a square standing on a corner; each room's door on to the next
-- room starts at the corner they go round, its door back ends there
local q = {first(0)}
q[2] = room(q[1], 1, 0, 0)
q[3] = room(q[2], 1, 0, 3)
q[4] = room(q[3], 0, 0, 3)
q[5] = room(q[4], 0, 0, 0)
local goal = room(q[5], 3, 12, 3)
room(q[1], 2, 0, 0)
room(q[3], 2, 0, 0)
start{room = q[1], angle = math.pi * 5 / 4, scale = 0.4}
visit{room = goal}
