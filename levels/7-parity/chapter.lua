-- parity: figures that care which way round you are, and everything together
-- Dark rooms of both handednesses, so that a figure's red and cyan, the red
-- sentry beam and the green heading mark all stand out from every room colour.
colours = {
  outline = {1.00, 1.00, 1.00},
  unreachedOdd = {0.16, 0.06, 0.13},
  unreachedEven = {0.05, 0.14, 0.10},
  visitedOdd = {0.30, 0.12, 0.26},
  visitedEven = {0.08, 0.23, 0.14},
  background = {0.02, 0.01, 0.02},
}
