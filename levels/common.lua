-- Helpers every level source may use. Runs before the chapter's chapter.lua.

-- Cuts a paragraph into lines of at most 16 characters at the spaces, for the
-- prelude screen, which wraps at the 16th column whatever the words.
function wrap(paragraph)
  local lines, line = {}, ""
  for w in paragraph:gmatch("%S+") do
    if line == "" then
      line = w
    elseif #line + 1 + #w <= 16 then
      line = line .. " " .. w
    else
      lines[#lines + 1] = line
      line = w
    end
  end
  if line ~= "" then lines[#lines + 1] = line end
  return lines
end

-- The level's prelude, as one paragraph.
function say(paragraph) text = wrap(paragraph) end

-- n rooms of one shape in a row from edge `edge` of room `from`: each enters
-- through inEdge and continues through outEdge. Returns the list of rooms.
function corridor(from, edge, shape, n, inEdge, outEdge, how)
  local list, at, e = {}, from, edge
  for i = 1, n do
    at = room(at, e, shape, inEdge, how)
    list[i] = at
    e = outEdge
  end
  return list
end

-- Hexagon edges by direction, for readable sources: the hexagon (shape 15)
-- has its edges 0 to 5 facing se, s, sw, nw, n, ne.
hex = {se = 0, s = 1, sw = 2, nw = 3, n = 4, ne = 5}
-- Handedness and sizes of visit goals.
NORMAL, MIRRORED = "normal", "mirrored"

-- Where the ray from (x, y) at angle a leaves the convex polygon `points`
-- ({{x, y}, ...} in order round it), as a point; a beam's far end.
function rayexit(points, x, y, a)
  local dx, dy, best = math.cos(a), math.sin(a), 60
  for i = 1, #points do
    local ax, ay = points[i][1], points[i][2]
    local bx, by = points[i % #points + 1][1], points[i % #points + 1][2]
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
