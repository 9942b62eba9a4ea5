-- Both kinds of fold in one row of five rooms: doors glued to each other
-- and doors glued to themselves.
-- Whichever way a door shows the player, it leads back; the one door
-- in each room that does not, leads on. Dead ends hang beside.
say "here both kinds of fold are met. a door that shows you, however it shows you, leads back into your room. reach the four-sided room."
music = 7
local s = first(15)
fold(s, hex.n, hex.ne)
local a = room(s, hex.nw, 15, hex.se, DARK)
selfdoor(a, hex.n); selfdoor(a, hex.nw)
local b = room(a, hex.ne, 15, hex.sw, DARK)
fold(b, hex.n, hex.nw)
local c = room(b, hex.ne, 15, hex.sw, DARK)
fold(c, hex.ne, hex.se); selfdoor(c, hex.nw)
local d = room(c, hex.n, 15, hex.s, DARK)
selfdoor(d, hex.n); fold(d, hex.nw, hex.sw)
local goal = room(d, hex.ne, 22, 1, DARK)
room(s, hex.se, 15, hex.nw, DARK)
room(a, hex.sw, 15, hex.ne, DARK)
room(b, hex.se, 15, hex.nw, DARK)
room(d, hex.se, 15, hex.nw, DARK)
start{room = s}
visit{room = goal}
