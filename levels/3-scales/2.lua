-- The goal room is glued to two sides: straight ahead it shows large; behind
-- the player, beyond a funnel entered by its wide mouth, it shows small.
-- Holding Up walks into the large one.
say "the ten sided room is the goal: enter it while you are big beside it. each room beyond a door is drawn at the size you will be in it."
music = 12
local a = first(15)
local goal = room(a, hex.n, 31, 0)
local funnel = room(a, hex.s, 14, trap.bottom)
glue(funnel, trap.top, goal, 5)
start{room = a, scale = 0.4}
visit{room = goal, size = SIZE.at_0_25, test = "smaller"}
