-- mirrors: odd doors, handedness, mirrors on walls, the table and the bedroom.
-- A room is drawn purple where you would stand in it the right way round and
-- teal where you would stand in it as your reflection; the texts rely on it.
colours = {
  outline = {0.92, 0.88, 1.00},
  unreachedOdd = {0.22, 0.10, 0.32},
  unreachedEven = {0.03, 0.21, 0.20},
  visitedOdd = {0.28, 0.12, 0.40},
  visitedEven = {0.04, 0.25, 0.24},
  background = {0.02, 0.01, 0.03},
}
