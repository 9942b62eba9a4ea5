-- A maze of ten rooms of three shapes behind dark doors, glued crosswise so
-- that a room may be met again from another side, and several ways lead to
-- the same room. Only the rooms next to yours show; a room's shape and its
-- doors tell it again.
say "a maze of dark doors. rooms here may be met twice from different sides: know them by their shapes and doors. find the room of three sides."
music = 9
-- a row of rooms, each one's edge 0 glued to the next one's edge 2
local shapes = {0, 15, 5, 0, 15, 5, 15, 0, 5, 15}
local r = {first(shapes[1])}
for i = 2, 10 do r[i] = room(r[i - 1], 0, shapes[i], 2, "opaque") end
-- crosswise doors
glue(r[5], 1, r[9], 3, "opaque")
glue(r[6], 1, r[8], 3, "opaque")
glue(r[1], 2, r[3], 3, "opaque")
glue(r[4], 1, r[10], 3, "opaque")
local goal = room(r[8], 1, 1, 0, "opaque")
start{room = r[1], scale = 0.35}
visit{room = goal}
