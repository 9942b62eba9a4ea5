-- A chaser keeps its own pace in its own room. Seen small through the narrow
-- door, the room is crossed in a few long steps; seen big through the top,
-- the chaser is quicker than the player.
say "a red square hunts you at its own pace; its touch sends you back to the start. where its room looks small, your steps are long. reach the ten sided room."
music = 13
local a = first(25)
local c = room(a, sq.tiny, 15, hex.s)
glue(a, sq.top, c, hex.sw)
local goal = room(c, hex.ne, 31, 0)
entity(c, {type = "bigmover", speed = 0.05, x = -0.5, y = 0.2})
start{room = a, x = -0.7, y = -0.7, angle = NORTH, scale = 0.5}
visit{room = goal}
