-- beams: sentries and lasers, which act only on a player in their own room
-- Dark rooms, so that the red sentry beam and the green heading mark both
-- stand out from every room colour.
colours = {
  outline = {1.00, 0.95, 0.55},
  unreachedOdd = {0.08, 0.16, 0.20},
  unreachedEven = {0.07, 0.18, 0.16},
  visitedOdd = {0.12, 0.22, 0.26},
  visitedEven = {0.09, 0.22, 0.18},
  background = {0.01, 0.03, 0.04},
}

-- Lasers are drawn black: their rooms are lighter, but still dark enough for
-- the green heading mark.
function lasercolours()
  colours.unreachedOdd = {0.38, 0.50, 0.48}
  colours.unreachedEven = {0.36, 0.50, 0.44}
  colours.visitedOdd = {0.36, 0.50, 0.50}
  colours.visitedEven = {0.40, 0.49, 0.44}
  colours.background = {0.02, 0.05, 0.06}
end

-- Vertices of the shapes these levels put beams in, to draw a beam's first
-- frame already reaching the wall.
local outlines = {
  [4] = {{1, 4}, {1, -4}, {-1, -4}, {-1, 4}},
  [15] = {{1, 0}, {0.5, -0.8660254}, {-0.5, -0.8660254}, {-1, 0}, {-0.5, 0.8660254}, {0.5, 0.8660254}},
  [20] = {{1, 2}, {1, -2}, {0.5, -2.5}, {-0.5, -2.5}, {-1, -2}, {-1, 2}, {-0.5, 2.5}, {0.5, 2.5}},
  [25] = {{-1, 1}, {1, 1}, {1, 0.1}, {1, -0.1}, {1, -1}, {-1, -1}},
}

-- Where the ray from (x, y) at angle a leaves the convex shape.
local function wallhit(shape, x, y, a)
  local p, dx, dy, best = outlines[shape], math.cos(a), math.sin(a), 60
  for i = 1, #p do
    local ax, ay = p[i][1], p[i][2]
    local bx, by = p[i % #p + 1][1], p[i % #p + 1][2]
    local ex, ey = bx - ax, by - ay
    local den = dx * ey - dy * ex
    if den ~= 0 then
      local t = ((ax - x) * ey - (ay - y) * ex) / den
      local u = ((ax - x) * dy - (ay - y) * dx) / den
      if t > 0 and u >= 0 and u <= 1 and t < best then best = t end
    end
  end
  return x + best * dx, y + best * dy
end

-- A sentry in room r (of the given shape), its beam drawn to the wall.
function sentry(r, shape, s)
  s.type = "sentry"
  s.x2, s.y2 = wallhit(shape, s.x, s.y, s.angle)
  entity(r, s)
end

-- A laser in room r along angle a through (x, y), drawn wall to wall.
function laser(r, shape, speed, x, y, a)
  local x1, y1 = wallhit(shape, x, y, a + math.pi)
  local x2, y2 = wallhit(shape, x, y, a)
  entity(r, {type = "laser", speed = speed, x = x1, y = y1, x2 = x2, y2 = y2, angle = a})
end
