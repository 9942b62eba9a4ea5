-- The figure stands at the top of its hall, by the goal. The hall has two
-- doors besides the goal's: a mirror door at its foot, straight up from the
-- start, and a door at its upper right, at the end of the long room beside
-- the start. Come in by the mirror door: mirrored, the figure is cyan and
-- harmless, and comes down the hall to you. Leave it there, go round by the
-- long room, and come in at the top the right way round, far above it.
say "enter the ten sided room unmirrored. the figure follows you in its hall and waits where you leave it. it harms you only while you are not mirrored."
music = 36
local a = first(15)
-- every door dark: each room shows only its own neighbours, so that no view
-- runs round the loop of three rooms and shows the figure twice
local hall = room(a, hex.n, 20, 2, "odd opaque")
local goal = room(hall, 6, 31, 0)
entity(hall, {type = "parity", mode = "vis", speed = 0.07, x = 0, y = 2.0})
local long = room(a, hex.ne, 20, 2, "opaque")
-- the long room's upper left side opens on the hall's upper right side
glue(long, 5, hall, 7, "opaque")
start{room = a, y = 0.4, scale = 0.15}
visit{room = goal, handed = NORMAL}
colours.hideReflections = true
