-- A tower: the room's narrow top is glued to its own wide bottom, so the
-- floor above is this same room, three times smaller. The dark door on its
-- right slope is on every floor and opens on the red square's room at every
-- size: from here that room is big and the square quicker than the player; a
-- floor up it is three times smaller, and the player three times quicker in
-- it. The door is dark, so that only the floor the player stands on shows
-- the room beyond, and the tower's copies above stay clean. The start is
-- beside the slope, heading up: walking straight on meets the square at its
-- quickest.
say "the floor above is this room again, three times smaller. on every floor the dark door on the right leads past a red square, quicker than you, to the ten sided room."
music = 14
local a = first(14)
glue(a, trap.top, a, trap.bottom)
-- the green mark is not drawn again on every floor: on the floors below it
-- would be drawn as long bars across the view
colours.hideReflections = true
local c = room(a, trap.right, 15, hex.sw, "opaque")
local goal = room(c, hex.ne, 31, 0)
entity(c, {type = "bigmover", speed = 0.038, x = -0.45, y = 0.7})
start{room = a, x = 1.2, y = -0.6, angle = NORTH, scale = 0.18}
visit{room = goal}
