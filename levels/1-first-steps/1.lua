-- Lit rooms: a hook of rooms up from the start and back down its right.
-- Every room lights up once entered and is drawn lit from anywhere; the
-- last two are drawn beside the start with walls between, so the way to
-- them is round the hook.
say "a room lights up when you go in. the count in the corner shows the new rooms you have lit; yours does not count. a line between rooms is a wall. light every room."
music = 1
local s = first(15)
local n = corridor(s, hex.n, 15, 2, hex.s, hex.n)
local e2 = room(n[2], hex.se, 15, hex.nw)
local e1 = room(e2, hex.s, 15, hex.n)
room(e1, hex.s, 15, hex.n)
start{room = s}
explore{count = 5}
