-- Lure and go round: the guard stands by the door to the doctor, and it is
-- quicker than you. Come in at the near end of its long room to draw it down,
-- step back out (it waits where it stopped), and go round by the passage on
-- the right to the door across from the doctor's. The passage doors are dark
-- so that the rooms are not drawn over each other.
say "the doctor is past a guard quicker than you again. a follower stops the moment you leave its room, and waits there until you come back."
music = 27
local s = first(15)
local g = room(s, hex.n, 20, 2)
local d = room(g, 5, 2, 1)
local p1 = room(s, hex.se, 15, hex.nw, "opaque")
local p2 = room(p1, hex.n, 2, 3, "opaque")
glue(p2, 5, g, 7, "opaque")
entity(g, {type = "bigmover", speed = 0.07, x = 0.3, y = 2.1})
entity(d, {type = "bigdoctor", speed = 0.035, x = -0.2, y = 0})
start{room = s, y = 0, scale = 0.25}
othergoal()
