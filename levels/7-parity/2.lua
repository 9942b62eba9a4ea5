-- A figure that guards the middle room: harmless to your reflection. Past it,
-- the goal must be entered as you are, through the door that turns you back.
say "a red figure guards the middle room: reversed, you can pass it. then enter the room beyond as you are. rooms you would reach as you are show purple."
music = 34
local a = first(15)
local m = room(a, hex.n, 15, hex.s)
entity(m, {type = "parity", mode = "vis", speed = 0.08, x = 0, y = 0})
local b = room(a, hex.nw, 15, hex.se, "odd")
glue(b, hex.n, m, hex.sw)
local goal = room(m, hex.n, 15, hex.s, "odd")
-- the second way in is dark, so the two rooms do not show each other over and over
glue(m, hex.ne, goal, hex.sw, "opaque")
start{room = a, scale = 0.3}
visit{room = goal, handed = NORMAL}
