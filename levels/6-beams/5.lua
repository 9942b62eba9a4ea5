-- Two long rooms side by side, a laser in each: lead the left one down, then
-- climb in the right one past its height, before the right one's own laser
-- comes down to you.
say "two long rooms side by side, each with its own laser. each laser follows you only in its own room. get to the room above the left one."
music = 31
lasercolours()
local a = first(25)
local left = room(a, 0, 4, 1)
local right = room(left, 0, 4, 2)
local goal = room(left, 3, 25, 4)
-- slow enough that leading it down leaves seconds to spare before it reaches you
laser(left, 4, 0.016, 0, 1.5, 0)
-- the right laser starts near the top, so the climb in the right room has a
-- wide band between the two lasers, not a fraction of a second
laser(right, 4, 0.016, 0, 3.5, 0)
start{room = a, y = -0.6, scale = 0.12}
visit{room = goal}
