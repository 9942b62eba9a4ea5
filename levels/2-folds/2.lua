-- A strip of rooms, each folded onto itself sideways.
say "each of these rooms wraps round from side to side. light up four of them."
music = 7
local a = first(15)
glue(a, hex.ne, a, hex.sw)
-- The doors along the strip are dark: seen through, folds and strip together
-- would repeat every room in a whole plane of copies, layer over layer.
local row = corridor(a, hex.n, 15, 4, hex.s, hex.n, "opaque")
for _, r in ipairs(row) do glue(r, hex.ne, r, hex.sw) end
glue(row[4], hex.n, a, hex.s, "opaque")
start{room = a}
explore{count = 4}
