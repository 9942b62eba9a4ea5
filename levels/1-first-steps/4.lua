-- A little room whose door opens on a hall far larger inside.
say "some rooms are larger inside than out. cross the great hall beyond the door to the room at its far end."
music = 3
local a = first(15)
local hall = room(a, hex.n, 16, 1)
local far = room(hall, 4, 15, hex.s)
room(hall, 0, 15, hex.sw)
room(hall, 3, 5, 0)
start{room = a, y = -0.3}
visit{room = far}
