-- The tiny door from outside: the room beyond is vast.
say "and from the other side, a tiny door opens on a wide room. cross it to the door at its top."
music = 12
local a = first(15)
local b = room(a, hex.n, 25, sq.tiny)
local goal = room(b, sq.top, 4, 0)
start{room = a}
visit{room = goal}
