-- The game's icon, drawn by the game's own renderer from this level's start
-- view: a hexagon glued to itself on three axes, so that its copies tile the
-- picture, with one mirror door among them.
local hex = {se = 0, s = 1, sw = 2, nw = 3, n = 4, ne = 5}
local a = first(15)
glue(a, hex.n, a, hex.s)
glue(a, hex.ne, a, hex.sw, "odd")
glue(a, hex.nw, a, hex.se)
start{room = a, scale = 0.3}
othergoal()
text = {"lumenfold"}
music = 1
colours = {
  outline = {1.00, 0.97, 0.80},
  unreachedOdd = {0.55, 0.30, 0.75},
  unreachedEven = {0.20, 0.45, 0.85},
  visitedOdd = {0.85, 0.45, 0.95},
  visitedEven = {0.30, 0.70, 1.00},
  background = {0.03, 0.04, 0.10},
}
