-- A chaser keeps its own pace in its own room. Seen small through the narrow
-- door, the room is crossed in a few long steps; seen big through the top,
-- the chaser is quicker than the player.
say "a red square hunts you at its own pace; its touch sends you back. its room is beyond both doors. where it looks small, your steps are long. reach the ten sided room."
music = 13
local a = first(25)
local c = room(a, sq.tiny, 15, hex.s, "opaque")
glue(a, sq.top, c, hex.sw, "opaque")
local goal = room(c, hex.n, 31, 0, "opaque")
entity(c, {type = "bigmover", speed = 0.032, x = 0.8, y = 0.0})
start{room = a, x = -0.3, y = -0.2, angle = NORTH, scale = 0.7}
visit{room = goal}
