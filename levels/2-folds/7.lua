-- A way that goes round without showing the player: the start's upper left
-- door and its top door are the two ends of one hall of three rooms, and
-- behind dark doors it never shows the player, as a fold would; only the
-- lit start, seen again from its far end, tells. Dead ends hang off the
-- hall, and two rooms lie the other way. The start's bottom door is glued
-- to itself.
say "a way may go round and bring you back without ever showing you. only a lit room tells you that you have been there before. light up every room."
music = 9
local s = first(15)
selfdoor(s, hex.s)
local a = room(s, hex.nw, 15, hex.se, DARK)
local b = room(a, hex.ne, 15, hex.sw, DARK)
local c = room(b, hex.se, 15, hex.nw, DARK)
glue(c, hex.sw, s, hex.n, DARK)
room(a, hex.sw, 15, hex.ne, DARK)
room(b, hex.n, 15, hex.s, DARK)
local d = room(s, hex.se, 15, hex.nw, DARK)
room(d, hex.s, 15, hex.n, DARK)
start{room = s}
explore{count = 7}
