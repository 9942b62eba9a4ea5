-- Two doors into one figure's room. Through the wide top it is huge and
-- teal: you arrive mirrored, slow but safe, and reach the goal the wrong way
-- round. Through the narrow door it is tiny and purple: the figure is red,
-- but you are big in its room and quicker than it, and arrive the right way
-- round.
say "enter the ten sided room unmirrored. two doors here open into the figure's room. it is quicker than you, unless you are big in it: where a room looks small."
music = 37
local a = first(25)
local f = room(a, 2, 15, hex.s, "opaque")
glue(a, 0, f, hex.sw, "odd opaque")
entity(f, {type = "parity", mode = "vis", speed = 0.06, x = -0.4, y = 0.3})
local goal = room(f, hex.n, 31, 0)
start{room = a, x = -0.3, y = -0.2, scale = 0.5}
visit{room = goal, handed = NORMAL}
colours.hideReflections = true
