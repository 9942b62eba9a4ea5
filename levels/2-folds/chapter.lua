-- folds: rooms glued to themselves, dark doors
-- Warm paper colours, dark enough that the green heading mark stands out on
-- every room, lit or not, and lit rooms far lighter and yellower than unlit
-- ones, so that a lit room seen through a door tells a room already found.
colours = {
  outline = {1.00, 0.95, 0.85},
  unreachedOdd = {0.27, 0.19, 0.11},
  unreachedEven = {0.25, 0.21, 0.12},
  visitedOdd = {0.62, 0.45, 0.20},
  visitedEven = {0.55, 0.49, 0.22},
  background = {0.05, 0.04, 0.03},
}
-- Every door of this chapter is dark unless a level says otherwise: only the
-- room the player stands in is seen through, so folds show one copy of it.
DARK = "opaque"

-- Glues two doors of room r to each other (a fold): walking out of one
-- brings you back in through the other.
function fold(r, a, b, how) glue(r, a, r, b, how or DARK) end
-- Glues a door of room r to itself: walking into it brings you back out of
-- it, turned round.
function selfdoor(r, e, how) glue(r, e, r, e, how or DARK) end
