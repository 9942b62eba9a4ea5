-- Folds: each of three rooms in a row has two doors glued to each other, so
-- through them the player sees the same room again, with the player in it;
-- the third door leads on. The one straight ahead of the start is a fold.
-- Dead ends hang off the side of each room.
say "two doors of a room may be glued to each other: through them you see the same room again, with yourself in it. reach the four-sided room."
music = 6
local s = first(15)
fold(s, hex.n, hex.ne)
local a = room(s, hex.nw, 15, hex.se, DARK)
fold(a, hex.n, hex.nw)
local b = room(a, hex.ne, 15, hex.sw, DARK)
fold(b, hex.n, hex.ne)
local goal = room(b, hex.nw, 22, 1, DARK)
room(s, hex.se, 15, hex.nw, DARK)
room(a, hex.sw, 15, hex.ne, DARK)
room(b, hex.se, 15, hex.nw, DARK)
start{room = s}
visit{room = goal}
