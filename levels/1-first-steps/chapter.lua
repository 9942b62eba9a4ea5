-- first steps: walking, lit rooms, doors that lead round
-- Room fills stay dark enough that the green heading mark stands out on every
-- one of them, lit or not.
colours = {
  outline = {0.95, 0.95, 0.85},
  unreachedOdd = {0.20, 0.24, 0.38},
  unreachedEven = {0.18, 0.27, 0.34},
  visitedOdd = {0.32, 0.38, 0.62},
  visitedEven = {0.28, 0.44, 0.52},
  background = {0.03, 0.03, 0.06},
}
