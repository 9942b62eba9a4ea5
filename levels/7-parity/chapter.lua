-- parity: figures that care which way round you are, and everything together
colours = {
  outline = {1.00, 1.00, 1.00},
  unreachedOdd = {0.44, 0.22, 0.36},
  unreachedEven = {0.20, 0.40, 0.30},
  visitedOdd = {0.82, 0.46, 0.70},
  visitedEven = {0.42, 0.78, 0.56},
  background = {0.04, 0.02, 0.04},
}
