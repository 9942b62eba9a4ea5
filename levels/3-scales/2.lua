-- The narrow door from the other side: the room beyond is vast, and the
-- door out of it is on the player's right as the view turns.
say "from this side a narrow door opens on a vast room. go through it, then take the door on your right into the long room."
music = 12
local a = first(15)
local b = room(a, hex.n, 25, sq.tiny)
local goal = room(b, sq.top, 4, long.top)
start{room = a, scale = 0.12}
visit{room = goal}
