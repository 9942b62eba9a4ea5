-- mirrors: odd portals, handedness, mirrors, the table and the bedroom
colours = {
  outline = {0.92, 0.88, 1.00},
  unreachedOdd = {0.34, 0.26, 0.48},
  unreachedEven = {0.26, 0.30, 0.50},
  visitedOdd = {0.64, 0.50, 0.86},
  visitedEven = {0.50, 0.58, 0.88},
  background = {0.05, 0.03, 0.08},
}
