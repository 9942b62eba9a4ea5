-- Two halls side by side, a laser in each, each following only while you are
-- in its own hall: lead the middle one down, then climb in the left one past
-- its height, before the left one's own laser comes down to you. The right
-- wall of the middle hall is a mirror: the hall seen through it, laser and
-- all, is the middle hall again, and stepping into it gets you nowhere.
say "the room above the middle hall is the goal. each laser follows you only in its own hall. one wall of the middle hall is a mirror: a mirror shows you."
music = 31
lasercolours()
local a = first(15)
local mid = room(a, hex.n, 20, 2)
mirror(mid, 0)
local left = room(mid, 4, 20, 0)
local goal = room(mid, 6, 15, hex.s)
laser(mid, 20, 0.016, 0, 0.5, 0)
laser(left, 20, 0.016, 0, 1.5, 0)
start{room = a, y = -0.3, scale = 0.12}
visit{room = goal}
