-- Opaque doors hide what lies behind them; three of them lead home.
say "dark doors show nothing of what is behind them. only one of these four goes somewhere new."
music = 7
local hub = first(29)
local ways = {}
for i, e in ipairs({0, 2, 4, 6}) do ways[i] = room(hub, e, 15, hex.s, "opaque") end
glue(ways[1], hex.n, hub, 1)
glue(ways[2], hex.n, hub, 3)
glue(ways[4], hex.n, hub, 5)
local goal = room(ways[3], hex.n, 31, 0)
start{room = hub}
visit{room = goal}
