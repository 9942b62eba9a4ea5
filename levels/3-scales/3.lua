-- Two doors of this room open on the same goal: through the wide wall it is
-- drawn big, through the narrower door beside the gap small. It stays the
-- size it was seen at. Dark halls above and below lead nowhere.
say "two doors of this room open on the same ten sided room. step into it where it looks biggest."
music = 12
local a = first(25)
local goal = room(a, sq.left, 31, 0, "opaque")
glue(a, sq.upper, goal, 5, "opaque")
room(a, sq.top, 4, long.bottom, "opaque")
room(a, sq.bottom, 4, long.top, "opaque")
start{room = a, x = 0.85, y = 0.85, angle = NORTH, scale = 0.4}
visit{room = goal, size = SIZE.at_0_6, test = "larger"}
