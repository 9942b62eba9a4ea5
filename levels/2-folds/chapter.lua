-- folds: rooms glued to themselves, dark doors
-- Warm paper colours, dark enough that the green heading mark stands out on
-- every room, lit or not, and lit rooms far lighter than unlit ones, so that
-- a lit room seen through a door tells a room already found.
colours = {
  outline = {1.00, 0.95, 0.85},
  unreachedOdd = {0.30, 0.21, 0.12},
  unreachedEven = {0.27, 0.23, 0.14},
  visitedOdd = {0.58, 0.42, 0.22},
  visitedEven = {0.52, 0.46, 0.26},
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
