-- first steps: walking, lit rooms, doors that lead round
-- Room fills stay dark enough that the green heading mark stands out on every
-- one of them, lit or not, and lit rooms far lighter than unlit ones, so that
-- a lit room seen through a door tells a room already found.
colours = {
  outline = {0.95, 0.95, 0.85},
  unreachedOdd = {0.17, 0.20, 0.33},
  unreachedEven = {0.15, 0.23, 0.29},
  visitedOdd = {0.36, 0.44, 0.74},
  visitedEven = {0.32, 0.50, 0.62},
  background = {0.03, 0.03, 0.06},
}
-- Square rooms (shape 0) are drawn standing on a corner; seen with the start
-- heading turned a quarter round (angle pi/4) their edges 0, 1, 2, 3 are the
-- top, right, bottom and left sides.
sq = {top = 0, right = 1, bottom = 2, left = 3}
