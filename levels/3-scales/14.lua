-- A turn on exploring: more rooms to light than there are rooms. A tower
-- and one room beside it: the side room, seen from each floor at another
-- size, counts again at each of the four sizes, and so does the tower.
-- Lit rooms are far brighter than unlit ones, so the copies still to light
-- show dark.
say "light up five rooms. there are two, but a room counts again at each size you light it: tiny, small, medium or large. this room's top opens on its own bottom."
music = 18
colours.visitedOdd = {0.50, 0.34, 0.14}
colours.visitedEven = {0.48, 0.34, 0.15}
local t = first(14)
glue(t, trap.top, t, trap.bottom)
-- the green mark is not drawn again on every floor: on the floors below it
-- would be drawn as long bars across the view
colours.hideReflections = true
local s = room(t, trap.right, 15, hex.sw)
start{room = t, x = 0.9, y = -0.4, angle = NORTH, scale = 0.25}
explore{count = 5, scale = true}
