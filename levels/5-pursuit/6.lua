-- Everything at once, on a hall that goes round: the start room, the guard's
-- long room with the doctor's door at its far end, a second long room, and
-- an empty room that brings the hall back round to the start. The guard
-- stands by the doctor's door: draw it down to the near end of its room and
-- leave it there, then go the other way round the hall. The second long
-- room's follower is quicker than you too, and waits at its far end; its
-- upper right door leads back into it at its lower left. Let the follower
-- come up to you, take that door, and go on into the far end of the guard's
-- room and to the doctor. The long rooms' doors are dark, so no room is
-- drawn over another.
say "last: the doctor is past a guard quicker than you, and this hall goes round. everything you know about followers counts."
music = 28
local h = first(15)
local g = room(h, hex.n, 20, 2)
local h2 = room(g, 6, 20, 2, "opaque")
local h3 = room(h2, 6, 15, hex.s, "opaque")
glue(h3, hex.n, h, hex.s)
glue(h2, 3, h2, 7, "opaque")
local d = room(g, 7, 2, 2)
entity(g, {type = "bigmover", speed = 0.06, x = 0.55, y = 2.0})
entity(h2, {type = "bigmover", speed = 0.06, x = -0.2, y = -1.9})
entity(d, {type = "bigdoctor", speed = 0.035, x = -0.2, y = 0})
start{room = h, y = 0, scale = 0.3}
othergoal()
