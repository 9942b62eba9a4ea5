-- scales: doors of uneven width, and the size they leave you at.
-- Dark rooms so that the green mark, red chasers and the flower stand out
-- (a contrast of at least 3 against every fill).
colours = {
  outline = {1.00, 0.84, 0.50},
  unreachedOdd = {0.16, 0.10, 0.05},
  unreachedEven = {0.15, 0.10, 0.06},
  visitedOdd = {0.28, 0.17, 0.07},
  visitedEven = {0.27, 0.17, 0.08},
  background = {0.04, 0.02, 0.01},
  entityTransparency = false,
}
-- the square room (shape 25, 2 by 2) with a narrow door in its right wall:
-- top 0 (2 long), right above the door 1 (0.9), the narrow door 2 (0.2),
-- right below 3 (0.9), bottom 4 (2), left 5 (2)
sq = {top = 0, upper = 1, tiny = 2, lower = 3, bottom = 4, left = 5}
-- the long room (shape 4, 2 by 8): right 0 (8), bottom 1 (2), left 2 (8), top 3 (2)
long = {right = 0, bottom = 1, left = 2, top = 3}
-- size indices of visit goals (visit tests compare with the upper end of a range)
SIZE = {at_0_01 = 13, at_0_03 = 9, at_0_06 = 10, at_0_1 = 1, at_0_15 = 7, at_0_2 = 2, at_0_25 = 8, at_0_3 = 3, at_0_4 = 4, at_0_6 = 5, at_0_7 = 6}
-- headings
EAST, NORTH, WEST, SOUTH = 0, math.pi / 2, math.pi, -math.pi / 2
-- the trapezoid (shape 14): top 0 (2 wide), right slope 1, bottom 2 (6 wide), left slope 3
trap = {top = 0, right = 1, bottom = 2, left = 3}
