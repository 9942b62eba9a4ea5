-- Lit rooms behind dark doors: a room keeps its light when seen through a
-- door, so a door that shows a lit room leads back where the player has
-- been, a fold shows the player's own room lit, and only unlit rooms are
-- new. Three ways from the start, one of them forking.
say "a room you have been in stays lit, even seen through a dark door. only unlit rooms are new. light up every room."
music = 9
local s = first(15)
fold(s, hex.nw, hex.sw)
local a = room(s, hex.n, 15, hex.s, DARK)
fold(a, hex.n, hex.ne)
local b = room(a, hex.nw, 15, hex.se, DARK)
room(b, hex.n, 15, hex.s, DARK)
local c = room(s, hex.se, 15, hex.nw, DARK)
selfdoor(c, hex.se)
room(c, hex.s, 15, hex.n, DARK)
room(s, hex.ne, 15, hex.sw, DARK)
start{room = s}
explore{count = 6}
