-- A door into the same room: the guard's long room has its lower left corner
-- door glued to its upper right one, so walking out of the first brings you
-- back in by the second, beside the door up to the doctor, while the guard,
-- quicker than you, has come down after you. Through that door the room is
-- drawn again, you and the guard in it: it shows where it leads. The door
-- from the start is dark so the start room is not drawn again in every copy.
say "the doctor is past a guard quicker than you. one door of its long room leads back into the same room, by its far end."
music = 25
local s = first(15)
local g = room(s, hex.n, 20, 2, "opaque")
glue(g, 3, g, 7)
local d = room(g, 6, 15, hex.s)
entity(g, {type = "bigmover", speed = 0.07, x = 0.3, y = 1.9})
entity(d, {type = "bigdoctor", speed = 0.035, x = 0, y = 0.4})
start{room = s, y = 0, scale = 0.25}
othergoal()
