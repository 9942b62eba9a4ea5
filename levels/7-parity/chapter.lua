-- parity: figures that care which way round you are, and everything together
-- As in the mirrors chapter, a room is drawn purple where you would stand in
-- it the right way round and teal where you would stand in it mirrored; the
-- texts rely on it. Both are dark, so that a figure's red and cyan, the red
-- sentry beam and the green heading mark stand out from every room colour,
-- and figures beyond a door are drawn in full, not faded.
colours = {
  outline = {1.00, 1.00, 1.00},
  unreachedOdd = {0.20, 0.08, 0.32},
  unreachedEven = {0.02, 0.19, 0.19},
  visitedOdd = {0.30, 0.12, 0.44},
  visitedEven = {0.02, 0.24, 0.23},
  background = {0.02, 0.01, 0.02},
  entityTransparency = false,
}

-- A sentry at (x, y) of hexagon r (the centre unless given), turning by
-- `speed` a frame (positive: anticlockwise), its beam drawn to the wall from
-- the first frame. A beam always touches its own pivot, so a way across a
-- sentry's room should pass to one side of it, never over it.
function sentry(r, speed, angle, x, y)
  x, y = x or 0, y or 0
  local hex6 = {{1, 0}, {0.5, -0.8660254}, {-0.5, -0.8660254}, {-1, 0}, {-0.5, 0.8660254}, {0.5, 0.8660254}}
  local x2, y2 = rayexit(hex6, x, y, angle)
  entity(r, {type = "sentry", speed = speed, x = x, y = y, x2 = x2, y2 = y2, angle = angle})
end
