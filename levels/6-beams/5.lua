-- Two tall rooms side by side, a laser in each: lead one laser down, then use
-- the other room to climb past it before its own laser comes down to you.
say "two tall rooms side by side, each with its own laser. each laser follows you only in its own room. get to the room above the left one."
music = 31
lasercolours()
local a = first(15)
local left = room(a, hex.n, 20, 2)
local right = room(left, 0, 20, 4)
local goal = room(left, 6, 15, hex.s)
laser(left, 20, 0.016, 0, 1.6, 0)
laser(right, 20, 0.016, 0, 1.6, 0)
start{room = a, y = -0.3, scale = 0.2}
visit{room = goal}
