-- A tower: the room's narrow top is glued to its own wide bottom, so the
-- floor above is this same room, three times smaller. The door on its right
-- is on every floor, and shows the red square's room at every size: from
-- here it is big and the square is quicker than the player; a floor up it is
-- three times smaller, and the player three times quicker in it.
say "this room's top opens onto its own bottom: the floor above is this room, three times smaller. a red square, quicker than you, guards the ten sided room on the right."
music = 14
local a = first(14)
glue(a, trap.top, a, trap.bottom)
-- the green mark is not drawn again on every floor: on the floors below it
-- would be drawn as long bars across the view
colours.hideReflections = true
local c = room(a, trap.right, 15, hex.sw)
local goal = room(c, hex.ne, 31, 0)
entity(c, {type = "bigmover", speed = 0.035, x = -0.45, y = 0.7})
start{room = a, x = 0.1, y = -0.5, angle = 0.6, scale = 0.25}
visit{room = goal}
