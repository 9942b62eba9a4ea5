-- A strip of rooms, each folded onto itself sideways.
say "each of these rooms wraps round from side to side. light up four of them."
music = 7
local a = first(15)
glue(a, hex.ne, a, hex.sw)
local row = corridor(a, hex.n, 15, 4, hex.s, hex.n)
for _, r in ipairs(row) do glue(r, hex.ne, r, hex.sw) end
glue(row[4], hex.n, a, hex.s)
start{room = a}
explore{count = 4}
