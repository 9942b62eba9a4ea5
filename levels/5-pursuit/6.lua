-- Everything at once. The doctor's door is in a corner of the far end of a
-- long room whose guard, quicker than you, stands near it; the way round to
-- that end passes a second long room, whose guard stands by its way out and
-- whose lower left corner door leads back in by its upper right one, as two
-- levels before. Draw the first guard away from the doctor and leave it
-- there, then go round: loop past the second guard and come in at the far
-- end of the first room. Each guard starts a second or more from every door
-- it can be met by. The rooms are laid so that none is drawn over another.
say "last: the doctor is past a guard quicker than you, and the way round passes a second guard. everything you know about followers counts."
music = 28
local s = first(15)
local g1 = room(s, hex.n, 20, 1)
local d = room(g1, 5, 15, hex.se)
local g2 = room(s, hex.sw, 20, 1, "opaque")
glue(g2, 3, g2, 7)
local q = room(g2, 5, 15, hex.sw, "opaque")
glue(q, hex.ne, g1, 7, "opaque")
entity(g1, {type = "bigmover", speed = 0.0625, x = -0.7, y = 1.0})
entity(g2, {type = "bigmover", speed = 0.0625, x = -0.3, y = 2.2})
entity(d, {type = "bigdoctor", speed = 0.035, x = 0, y = 0})
start{room = s, x = -0.25, y = -0.45, angle = 2.2, scale = 0.19}
othergoal()
