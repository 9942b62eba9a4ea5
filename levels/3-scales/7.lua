-- A room whose narrow top is glued to its own wide bottom: a tower of copies,
-- each a third of the size of the one below. Every pass changes the size.
say "this room's top is glued to its own wide bottom: each floor up looks three times smaller. here the room counts once for each size you see it at. find three new sizes."
music = 14
local a = first(14)
glue(a, trap.top, a, trap.bottom)
-- the green mark is not drawn again on every floor: on the floors below it
-- would be drawn as long bars across the view
colours.hideReflections = true
start{room = a, x = 0, y = 0.3, angle = NORTH, scale = 0.2}
explore{count = 3, scale = true}
