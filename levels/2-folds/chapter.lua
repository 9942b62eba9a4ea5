-- folds: rooms glued to themselves, loops, opaque doors
colours = {
  outline = {0.90, 1.00, 0.85},
  unreachedOdd = {0.22, 0.38, 0.26},
  unreachedEven = {0.20, 0.42, 0.30},
  visitedOdd = {0.45, 0.70, 0.45},
  visitedEven = {0.42, 0.74, 0.52},
  background = {0.03, 0.08, 0.04},
}
