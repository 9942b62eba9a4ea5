-- A door into the same room: the guard's room has two sides glued to each
-- other, so walking out of one brings you back in at the other, by the far
-- door and away from its follower. The only empty room lies past it. The
-- door from the start is dark so that the start room is not drawn again at
-- every copy of the looping room.
say "survive five seconds. the only empty room is above a follower's room, and one door of that room leads back into the same room."
music = 27
local s = first(15)
local f = room(s, hex.n, 15, hex.s, "opaque")
glue(f, hex.sw, f, hex.ne)
local e = room(f, hex.n, 15, hex.s)
entity(s, {type = "bigmover", speed = 0.031, x = 0.5, y = -0.85})
entity(f, {type = "bigmover", speed = 0.06, x = 0, y = 0.6})
start{room = s, x = -0.1, y = 0.45}
timer{seconds = 5}
