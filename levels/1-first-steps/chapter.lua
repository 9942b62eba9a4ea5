-- first steps: walking, exploring, rooms bigger inside than outside
colours = {
  outline = {0.95, 0.95, 0.85},
  unreachedOdd = {0.30, 0.36, 0.50},
  unreachedEven = {0.28, 0.40, 0.46},
  visitedOdd = {0.55, 0.62, 0.78},
  visitedEven = {0.52, 0.68, 0.72},
  background = {0.04, 0.05, 0.09},
}
