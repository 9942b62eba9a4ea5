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
