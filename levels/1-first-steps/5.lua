-- Five rooms round one corner, where four would fit, and the player starts
-- in the middle one. The two ends of the row, the first and the fifth, are
-- both drawn across the corner, one over the other, with no door between
-- them; each is two squares long and reaches out beyond the corner its own
-- way, so both show. The rooms next to the ends draw the end they open on
-- over the other, so from each side its own end shows, open.
say "five rooms go round this corner where four would fit: a room drawn next to you may be a long way round. light the four that are not yours."
music = 3
-- shape 0 is a square and shape 23 two squares side by side; each room's
-- door on to the next starts at the corner they go round, its door back
-- ends there
local q = {first(23)}
q[2] = room(q[1], 1, 0, 0)
q[3] = room(q[2], 1, 0, 0)
q[4] = room(q[3], 1, 0, 3)
q[5] = room(q[4], 0, 23, 1)
start{room = q[3], angle = math.pi / 4, scale = 0.28}
explore{count = 4}
