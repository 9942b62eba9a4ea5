text = {"you wake in a", "small room."}
music = 1
local hall = first(15)
local east = room(hall, 0, 15, 3)
start{room = hall}
visit{room = east}
