-- The five-sided room is entered from inside: no mirror door leads to it and
-- no mirror lies on the way, but its far wall is a mirror, dark from outside.
-- Entering it the right way round, the player sees the reflection there, and
-- walking into that mirror enters the room again, as the reflection. Small
-- three-sided alcoves along the way are dead ends; the walls are drawn in
-- full, so that the way on reads from the start.
say "enter the five-sided room as your reflection. there is no mirror door here."
music = 22
colours.edgeTransparency = false
local function alcoves(r, ...)
  for _, e in ipairs({...}) do room(r, e, 1, 1, "opaque") end
end
local s = first(15)
local h = room(s, hex.n, 15, hex.s)
local h2 = room(h, hex.ne, 15, hex.sw)
local h3 = room(h2, hex.n, 15, hex.s)
local goal = room(h3, hex.nw, 5, 2)
glue(goal, 0, goal, 0, "odd opaque")
alcoves(s, hex.ne, hex.nw, hex.se, hex.sw, hex.s)
alcoves(h, hex.n, hex.nw)
alcoves(h2, hex.ne, hex.se)
alcoves(h3, hex.ne, hex.n)
start{room = s, x = 0, y = -0.5, scale = 0.2}
visit{room = goal, handed = MIRRORED}
