-- pursuit: followers and doctors, each kept to its own room
-- The rooms are dark so that the red followers and the blue doctors stand out.
colours = {
  outline = {1.00, 0.86, 0.80},
  unreachedOdd = {0.13, 0.08, 0.07},
  unreachedEven = {0.12, 0.09, 0.06},
  visitedOdd = {0.15, 0.09, 0.07},
  visitedEven = {0.14, 0.10, 0.06},
  background = {0.0, 0.0, 0.0},
  -- figures in the rooms beyond are drawn in full, not faded
  entityTransparency = false,
}
