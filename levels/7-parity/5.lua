-- Two doors into one figure's room. Through the wide, dark top it is huge
-- and teal: you arrive mirrored, safe from the figure but small and slow, and
-- reach the goal the wrong way round. Through the narrow door it is tiny and
-- purple: the figure is red, but you are big in its room, far quicker than
-- it, and arrive the right way round. The figure waits off the straight way
-- across, so a big player who walks straight is never met.
say "enter the ten sided room unmirrored. two doors here open into the figure's room. where a room looks small, you are big in it and quicker than its figure."
music = 37
-- the square room (shape 25): its top is edge 0, the narrow door in its right
-- wall edge 2
local a = first(25)
local f = room(a, 2, 15, hex.se)
glue(a, 0, f, hex.s, "odd opaque")
entity(f, {type = "parity", mode = "vis", speed = 0.04, x = 0.5, y = 0.6})
local goal = room(f, hex.nw, 31, 0)
start{room = a, x = -0.75, y = 0, scale = 0.6}
visit{room = goal, handed = NORMAL}
colours.hideReflections = true
