-- A door into the same room: the guard's long room has its lower left corner
-- glued to its upper right one, so walking out of the first brings you back
-- in by the second, beside the door up into the only empty room and far from
-- the guard, which has come down after you. The world is drawn larger round
-- you here than in the other levels, so each of your steps covers less of the
-- room and the guard is faster than you: walking straight up its room meets
-- it head on and is always caught. The follower in the start room stands
-- close enough that sharing the time between the two rooms (each follower
-- waits while you are out of its room) does not last five seconds either. The
-- door from the start is dark so that the start room is not drawn again at
-- every copy of the looping room.
say "survive five seconds. the only empty room is past a long room with a follower faster than you. one door of that room leads back into the same room."
music = 27
local s = first(20)
local f = room(s, 6, 20, 2, "opaque")
glue(f, 3, f, 7)
local e = room(f, 6, 15, hex.s)
entity(s, {type = "bigmover", speed = 0.032, x = 0, y = -0.6})
entity(f, {type = "bigmover", speed = 0.07, x = 0, y = 1.0})
start{room = s, x = 0, y = 1.4, scale = 0.24}
timer{seconds = 5}
