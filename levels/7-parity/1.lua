-- A figure that lets your reflection win. Straight ahead it shows red; seen
-- through the mirror door on the right it already shows cyan, the colour it
-- will have for you if you come to it that way.
say "touch the figure while it shows cyan and you win; red, it sends you back. a room drawn teal is one you would stand in mirrored."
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
-- no second green mark in the copies of the start room seen round the loop
colours.hideReflections = true
