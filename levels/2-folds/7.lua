-- A maze of ten square rooms behind dark doors, glued crosswise so that a
-- room may be met again from another side, and several ways lead to the same
-- room. Only the rooms next to yours show.
say "a maze of dark doors. rooms here may be met twice from different sides. find the room of three sides."
music = 9
-- a row of squares, each one's edge 0 glued to the next one's edge 2
local r = {first(0)}
for i = 2, 10 do r[i] = room(r[i - 1], 0, 0, 2, "opaque") end
-- crosswise doors
glue(r[10], 0, r[4], 3, "opaque")
glue(r[10], 1, r[7], 3, "opaque")
glue(r[8], 3, r[6], 1, "opaque")
glue(r[9], 1, r[6], 3, "opaque")
glue(r[3], 1, r[9], 3, "opaque")
local goal = room(r[7], 1, 1, 0, "opaque")
start{room = r[1], scale = 0.35}
visit{room = goal}
