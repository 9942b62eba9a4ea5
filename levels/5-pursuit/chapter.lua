-- pursuit: timers, movers and doctors
colours = {
  outline = {1.00, 0.86, 0.80},
  unreachedOdd = {0.42, 0.18, 0.18},
  unreachedEven = {0.46, 0.22, 0.16},
  visitedOdd = {0.76, 0.38, 0.34},
  visitedEven = {0.80, 0.46, 0.30},
  background = {0.08, 0.02, 0.02},
}
