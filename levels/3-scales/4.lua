-- Sizes multiply. The long room shows three times: straight ahead through
-- its narrow end, on the left through its long side, and behind, beyond a
-- funnel, through its long side again: two narrowings in a row.
say "the long room is the goal: enter it while you are twenty to thirty times bigger than now. the sizes doors give you multiply from door to door."
music = 13
local a = first(15)
local goal = room(a, hex.n, 4, long.bottom, "opaque")
glue(a, hex.sw, goal, long.left, "opaque")
local funnel = room(a, hex.se, 14, trap.bottom)
glue(funnel, trap.top, goal, long.right, "opaque")
start{room = a, y = 0.2, scale = 0.6}
visit{room = goal, size = SIZE.at_0_03, test = "at"}
