-- An opaque maze of eight rooms, doors glued crosswise.
say "a maze of dark doors. rooms here may be met twice from different sides. find the room of three sides."
music = 9
local r = {first(0)}
for i = 2, 8 do r[i] = room(r[i - 1], 0, 0, 2, "opaque") end
glue(r[8], 0, r[3], 1, "opaque")
glue(r[2], 1, r[6], 3, "opaque")
glue(r[4], 3, r[7], 1, "opaque")
glue(r[5], 1, r[1], 3, "opaque")
local goal = room(r[6], 1, 1, 0, "opaque")
start{room = r[1]}
visit{room = goal}
