-- Two reflections cancel: reach the goal the right way round.
say "the goal is again straight above you, behind a mirror door. enter it the right way round: one mirror door turns you, a second turns you back."
music = 20
local a = first(15)
local goal = room(a, hex.n, 15, hex.s, "odd")
local c = room(a, hex.ne, 15, hex.sw, "odd")
glue(c, hex.n, goal, hex.se, "odd opaque")
start{room = a, x = -0.55, y = -0.5}
visit{room = goal, handed = NORMAL}
