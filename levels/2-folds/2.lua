-- Doors glued to themselves: walking into one brings you straight back out
-- of it, turned round, and through it the player sees the same room turned
-- round, facing the player. Three rooms in a row, each with such doors and
-- a dead end beside, the way on in a different place each time.
say "a door may be glued to itself: walk into it and you come back out of it, turned round. through it you see yourself facing you. reach the four-sided room."
music = 7
local s = first(15)
selfdoor(s, hex.n); selfdoor(s, hex.ne)
local a = room(s, hex.nw, 15, hex.se, DARK)
selfdoor(a, hex.n); selfdoor(a, hex.sw)
local b = room(a, hex.nw, 15, hex.se, DARK)
selfdoor(b, hex.nw); selfdoor(b, hex.sw)
local goal = room(b, hex.ne, 22, 1, DARK)
room(s, hex.se, 15, hex.nw, DARK)
room(a, hex.ne, 15, hex.sw, DARK)
room(b, hex.n, 15, hex.s, DARK)
start{room = s}
visit{room = goal}
