-- The last level: shrink to cross, grow to arrive. Both square rooms fold
-- onto themselves like the ninth level's room (narrow upper right door and
-- wide left wall are one dark door): out by the narrow door the world comes
-- back 2.2 times smaller, out by the wall 2.2 times bigger. The red square is
-- quicker than the player at the start's size and slower at the smaller one;
-- it waits off to the side, well clear of the way across, and is in view
-- from the start. The goal, past it, asks for the start's size again, so its
-- own fold has to be taken the other way; it is turned round, so that the
-- growing wall is on the same side of the screen as the start room's
-- shrinking door, and only the door widths tell which is which.
say "the goal is the room past the red square: come into it while the world is as big as at start or bigger. the red square is quicker than you."
music = 11
local a = first(25)
glue(a, sq.upper, a, sq.left, "opaque")
local c = room(a, sq.top, 25, sq.bottom)
local f = room(c, sq.top, 25, sq.top)
glue(f, sq.upper, f, sq.left, "opaque")
entity(c, {type = "bigmover", speed = 0.035, x = 0.8, y = -0.2})
start{room = a, x = -0.3, y = 0.65, angle = NORTH, scale = 0.7}
visit{room = f, size = SIZE.at_0_7, test = "larger"}
