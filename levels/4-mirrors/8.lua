-- The funnel again, with a side room that holds a true mirror. The goal asks
-- for the world three times as big, which only a turn down the funnel gives,
-- and for the right way round, which that turn takes away: the mirror beside
-- the funnel gives it back without changing the size.
say "last: the funnel again, and a room beside it. enter the three-sided room the right way round, with the world three times as big."
music = 23
local t = first(14)
glue(t, 0, t, 2, "odd")
local goal = room(t, 1, 3, 0)
local side = room(t, 3, 25, 5, "opaque")
mirror(side, 0)
start{room = t, y = 0, scale = 0.18}
visit{room = goal, handed = NORMAL, size = 5, test = "at"}
