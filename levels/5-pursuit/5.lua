-- A door into the same room: the guard's room has two sides glued to each
-- other, so walking out of one brings you back in at the other, by the far
-- door and away from its follower. The only empty room lies past it. The
-- door from the start is dark so that the start room is not drawn again at
-- every copy of the looping room.
say "survive five seconds. the only empty room is above a follower's room, and one door of that room leads back into the same room."
music = 27
local s = first(20)
local f = room(s, 6, 15, hex.s, "opaque")
glue(f, hex.sw, f, hex.ne)
local e = room(f, hex.n, 15, hex.s)
entity(s, {type = "bigmover", speed = 0.032, x = 0, y = -2.2})
entity(f, {type = "bigmover", speed = 0.07, x = 0.2, y = 0.7})
start{room = s, x = 0, y = 1.4}
timer{seconds = 5}
