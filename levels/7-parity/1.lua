-- A figure that lets your reflection win: seen through the mirror door it
-- already shows the colour it will have for you.
say "touch the figure ahead, but only when it shows cyan. look at it through each door first."
music = 33
local a = first(15)
local p = room(a, hex.n, 15, hex.s)
entity(p, {type = "parity", mode = "win", speed = 0.04, x = 0, y = 0.4})
local b = room(a, hex.ne, 15, hex.sw, "odd")
-- back into the figure room by its top, not the corner it shares with the
-- start room: so the mirror room is drawn once, not twice over itself
glue(b, hex.n, p, hex.n)
start{room = a, scale = 0.3}
othergoal()
