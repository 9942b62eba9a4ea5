-- Five rooms side by side, each folded top to bottom: every room is a column
-- of copies of itself, and a room lights up with all its copies at once.
-- Walking up finds nothing new; the way runs from side to side. The side
-- doors are dark: see-through, every column could be reached by many chains
-- of doors and would be drawn over itself, millions of pixels a frame.
say "every room here is folded top to bottom, so each one is a whole column of copies, and lights up all at once. its side doors are dark. light up four new rooms."
music = 7
local a = first(15)
glue(a, hex.n, a, hex.s)
local chain = {a}
-- to the upper right, lower right, upper right, lower right
for i, e in ipairs({hex.ne, hex.se, hex.ne, hex.se}) do
  local back = e == hex.ne and hex.sw or hex.nw
  chain[i + 1] = room(chain[i], e, 15, back, "opaque")
  glue(chain[i + 1], hex.n, chain[i + 1], hex.s)
end
start{room = a}
explore{count = 4}
