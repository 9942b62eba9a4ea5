-- The table: the only door into its hall leaves you the right way round, but
-- the hall has a mirror on its wall, and walking into it turns you round.
say "the table is yours only if you reach it as your reflection: teal. the one door into its hall keeps you purple. look at the walls of the hall."
music = 22
local a = first(15)
local hall = room(a, hex.n, 16, 1)
entity(hall, {type = "endtable", x = 2.5, y = 3})
mirror(hall, 3)
start{room = a, y = -0.3}
othergoal()
