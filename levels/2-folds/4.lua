-- One room round a corner three times: the start's top side is glued to its
-- upper right side, see-through, so the room is drawn three times round the
-- corner where those sides meet, lit like the start, the player in each.
-- Five rooms lie behind the other, dark doors, in three ways of one or two
-- rooms.
say "two sides of this room that meet at a corner are glued together, so you see it three times round that corner. it is still one room. light up five rooms."
music = 8
local s = first(15)
fold(s, hex.n, hex.ne, "")
local a = room(s, hex.nw, 15, hex.se, DARK)
room(a, hex.nw, 15, hex.se, DARK)
local b = room(s, hex.se, 15, hex.nw, DARK)
local c = room(s, hex.sw, 15, hex.ne, DARK)
room(c, hex.sw, 15, hex.ne, DARK)
start{room = s}
explore{count = 5}
