-- The tower again, with a door on the same side of every floor into one
-- square room: each floor down shows it three times bigger. Only one floor
-- shows it at the size asked.
say "the tower again. each floor has a door on the right to one square room, seen three times bigger a floor lower. enter it where the world is four times as big as here."
music = 14
local a = first(14)
glue(a, trap.top, a, trap.bottom)
-- the green mark is not drawn again on every floor: on the floors below it
-- would be drawn as long bars across the view
colours.hideReflections = true
local goal = room(a, trap.right, 25, sq.left, "opaque")
start{room = a, x = 0, y = 0.5, angle = NORTH, scale = 0.118}
visit{room = goal, size = SIZE.at_0_6, test = "at"}
