-- beams: sentries and lasers
colours = {
  outline = {1.00, 0.95, 0.55},
  unreachedOdd = {0.12, 0.30, 0.36},
  unreachedEven = {0.10, 0.34, 0.32},
  visitedOdd = {0.26, 0.58, 0.66},
  visitedEven = {0.22, 0.64, 0.58},
  background = {0.01, 0.04, 0.05},
}
