-- folds: rooms glued to themselves, dark doors
-- Unlit rooms dusky violet, lit ones gold: a lit room seen through a door
-- tells a room already found at a glance, and both stay dark enough for the
-- green heading mark. Rooms seen through doors keep their full colour and
-- bright walls.
colours = {
  outline = {1.00, 0.95, 0.85},
  unreachedOdd = {0.21, 0.15, 0.27},
  unreachedEven = {0.19, 0.17, 0.27},
  visitedOdd = {0.60, 0.44, 0.10},
  visitedEven = {0.56, 0.46, 0.12},
  background = {0.05, 0.04, 0.03},
  edgeTransparency = false,
  roomTransparency = false,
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
