-- The tower again, with a door on the same side of every floor into one ten
-- sided room: each floor down shows it three times bigger.
say "the tower again. each floor has a door on its right to one ten sided room, bigger seen from lower floors. enter it where it looks bigger than from here."
music = 14
local a = first(14)
glue(a, trap.top, a, trap.bottom)
-- the green mark is not drawn again on every floor: on the floors below it
-- would be drawn as long bars across the view
colours.hideReflections = true
local goal = room(a, trap.right, 31, 0, "opaque")
start{room = a, x = -0.5, y = 0, angle = NORTH, scale = 0.125}
visit{room = goal, size = SIZE.at_0_6, test = "larger"}
