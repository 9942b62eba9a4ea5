-- first steps: walking, lit rooms, doors that lead round
-- Unlit rooms are dark blue, lit ones amber: a lit room tells itself from an
-- unlit one at a glance, near or far, and both stay dark enough for the green
-- heading mark. Copies seen through doors keep their full colour and bright
-- walls, so the rooms far off read as well as the near ones.
colours = {
  outline = {0.95, 0.95, 0.85},
  unreachedOdd = {0.14, 0.17, 0.30},
  unreachedEven = {0.12, 0.20, 0.27},
  visitedOdd = {0.70, 0.38, 0.08},
  visitedEven = {0.66, 0.42, 0.10},
  background = {0.03, 0.03, 0.06},
  edgeTransparency = false,
  roomTransparency = false,
}
-- Square rooms (shape 0) are drawn standing on a corner; seen with the start
-- heading turned a quarter round (angle pi/4) their edges 0, 1, 2, 3 are the
-- top, right, bottom and left sides.
sq = {top = 0, right = 1, bottom = 2, left = 3}
