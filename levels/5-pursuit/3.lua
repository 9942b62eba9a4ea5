-- A door into the same room: the guard's long room has its lower left corner
-- door glued to its upper right one, so walking out of the first brings you
-- back in by the second, near the doctor's door in the upper left corner,
-- with the guard, quicker than you, left behind on its way down to you.
-- Through those corners the room is drawn again and again in a staircase,
-- each copy beside the last, never over it; the start's door is dark so the
-- start room is not drawn in every copy.
say "the doctor is past a guard quicker than you. one corner door of its long room leads back into the same room, by its far end."
music = 25
local s = first(15)
local g = room(s, hex.ne, 20, 1, "opaque")
glue(g, 3, g, 7)
local d = room(g, 5, 15, hex.s)
entity(g, {type = "bigmover", speed = 0.08, x = -0.3, y = 2.2})
entity(d, {type = "bigdoctor", speed = 0.035, x = 0, y = 0.3})
start{room = s, x = -0.3, y = -0.5, angle = -0.26, scale = 0.14}
othergoal()
