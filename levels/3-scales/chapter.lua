-- scales: uneven edges, growing and shrinking
colours = {
  outline = {1.00, 0.92, 0.75},
  unreachedOdd = {0.45, 0.30, 0.16},
  unreachedEven = {0.50, 0.34, 0.14},
  visitedOdd = {0.80, 0.58, 0.30},
  visitedEven = {0.86, 0.64, 0.28},
  background = {0.09, 0.05, 0.02},
}
-- the square room (shape 25) with a tiny door: edges top 0, right 1, tiny 2, right 3, bottom 4, left 5
sq = {top = 0, upper = 1, tiny = 2, lower = 3, bottom = 4, left = 5}
-- size indices of visit goals
SIZE = {at_0_01 = 13, at_0_03 = 9, at_0_1 = 1, at_0_4 = 4, at_0_6 = 5}
