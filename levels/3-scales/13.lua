-- A turn on the flower: it grows in the player's own room, where the player
-- starts large. Two doors of the room open on one square room; coming back
-- in round the growing way shows the room, and the flower, bigger each time,
-- and it takes two laps. On the growing lap the square room is left round a
-- corner, so that wandering does not grow the world by chance.
say "the flower grows in your own room, but you are too big beside it. two doors here open on one square room: a way round it brings you back at another size."
music = 17
local a = first(15)
local b = room(a, hex.n, 25, sq.bottom)
glue(b, sq.upper, a, hex.s, "opaque")
entity(a, {type = "endflower", x = 0.5, y = -0.4})
start{room = a, x = -0.3, y = -0.2, scale = 0.1}
othergoal()
