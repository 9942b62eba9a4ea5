-- beams: sentries and lasers, which act only on a player in their own room
-- Sentry rooms are a deep navy, so that the red beam and the green heading
-- mark both stand out; figures beyond a door are drawn in full, not faded, so
-- a beam can be watched from the next room.
colours = {
  outline = {1.00, 0.95, 0.55},
  unreachedOdd = {0.02, 0.04, 0.13},
  unreachedEven = {0.02, 0.05, 0.12},
  visitedOdd = {0.03, 0.05, 0.15},
  visitedEven = {0.03, 0.06, 0.14},
  background = {0.00, 0.00, 0.00},
  entityTransparency = false,
}

-- Lasers are drawn black: their rooms are a pale sea green, light enough for
-- the black line and still dark enough for the green heading mark.
function lasercolours()
  colours.unreachedOdd = {0.38, 0.50, 0.48}
  colours.unreachedEven = {0.36, 0.50, 0.44}
  colours.visitedOdd = {0.36, 0.50, 0.50}
  colours.visitedEven = {0.40, 0.49, 0.44}
  colours.background = {0.02, 0.05, 0.06}
end

-- the square room (shape 25, 2 by 2) with a narrow door in its right wall:
-- top 0 (2 long), right above the door 1 (0.9), the narrow door 2 (0.2),
-- right below 3 (0.9), bottom 4 (2), left 5 (2)
sq = {top = 0, upper = 1, tiny = 2, lower = 3, bottom = 4, left = 5}
-- Vertices of the shapes these levels put beams in, to draw a beam's first
-- frame already reaching the wall.
local outlines = {
  [15] = {{1, 0}, {0.5, -0.8660254}, {-0.5, -0.8660254}, {-1, 0}, {-0.5, 0.8660254}, {0.5, 0.8660254}},
  [20] = {{1, 2}, {1, -2}, {0.5, -2.5}, {-0.5, -2.5}, {-1, -2}, {-1, 2}, {-0.5, 2.5}, {0.5, 2.5}},
}

-- Where the ray from (x, y) at angle a leaves the convex shape.
local function wallhit(shape, x, y, a) return rayexit(outlines[shape], x, y, a) end

-- A sentry at (x, y) of room r (of the given shape; the centre unless given),
-- turning by `speed` a frame (positive: anticlockwise), its beam drawn to the
-- wall. A beam always touches its own pivot, so a way across a sentry's room
-- should pass to one side of it, never over it.
function sentry(r, shape, speed, angle, x, y)
  x, y = x or 0, y or 0
  local x2, y2 = wallhit(shape, x, y, angle)
  entity(r, {type = "sentry", speed = speed, x = x, y = y, x2 = x2, y2 = y2, angle = angle})
end

-- A laser in room r along angle a through (x, y), drawn wall to wall.
function laser(r, shape, speed, x, y, a)
  local x1, y1 = wallhit(shape, x, y, a + math.pi)
  local x2, y2 = wallhit(shape, x, y, a)
  entity(r, {type = "laser", speed = speed, x = x1, y = y1, x2 = x2, y2 = y2, angle = a})
end
