-- folds: rooms glued to themselves, dark doors
-- Warm paper colours, dark enough that the green heading mark stands out on
-- every room, lit or not.
colours = {
  outline = {1.00, 0.95, 0.85},
  unreachedOdd = {0.30, 0.22, 0.14},
  unreachedEven = {0.27, 0.24, 0.16},
  visitedOdd = {0.50, 0.36, 0.20},
  visitedEven = {0.46, 0.40, 0.24},
  background = {0.05, 0.04, 0.03},
}

-- A hexagon entered through edge `inEdge` of its own, with three dark doors
-- on its far side: the door `exit` is left free to lead on, the other two are
-- glued to each other, so walking through one brings you back into the same
-- room through the other. Returns the new room.
function foldroom(from, edge, inEdge, exit)
  local r = room(from, edge, 15, inEdge, "opaque")
  local far = {(inEdge + 2) % 6, (inEdge + 3) % 6, (inEdge + 4) % 6}
  local folded = {}
  for _, e in ipairs(far) do
    if e ~= exit then folded[#folded + 1] = e end
  end
  glue(r, folded[1], r, folded[2], "opaque")
  return r
end
