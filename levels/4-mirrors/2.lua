-- A mirror on the wall behind the start: it shows the start room again the
-- other way round, teal, with the player's reflection facing back and the
-- five-sided room beyond it teal too, while the real one ahead is purple.
-- Walking into the mirror makes the player the reflection. The four side
-- rooms are dead ends behind dark doors.
say "a mirror shows this room the other way round, with you in it. enter the five-sided room as your reflection."
music = 20
local s = first(15)
local goal = room(s, hex.n, 5, 2)
mirror(s, hex.s)
for _, e in ipairs({hex.ne, hex.nw, hex.se, hex.sw}) do room(s, e, 15, (e + 3) % 6, "opaque") end
start{room = s, y = 0.2, scale = 0.2}
visit{room = goal, handed = MIRRORED}
