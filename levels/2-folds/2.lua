-- Dark doors: from the room you stand in you see through all of its doors,
-- but a dark door of any other room shows nothing. Three rooms above the
-- start, each with a dark door at its top: standing inside one shows where
-- that door goes. Every door here is dark, so nothing shows further than the
-- rooms next to yours.
say "you see through every door of the room you stand in; the dark doors of other rooms show nothing. step in to see where a dark door goes. the goal room has five sides."
music = 7
local hub = first(15)
local left = room(hub, hex.nw, 15, hex.se, "opaque")
local mid = room(hub, hex.n, 15, hex.s, "opaque")
local right = room(hub, hex.ne, 15, hex.sw, "opaque")
-- the left and middle ones fold back into themselves: from inside you see
-- yourself through them
glue(left, hex.n, left, hex.s, "opaque")
glue(mid, hex.n, mid, hex.nw, "opaque")
-- the right one goes on to a room with two more dark doors: one folds back,
-- one reaches the goal
local fork = room(right, hex.n, 15, hex.s, "opaque")
glue(fork, hex.nw, fork, hex.sw, "opaque")
local goal = room(fork, hex.ne, 5, 2, "opaque")
start{room = hub}
visit{room = goal}
