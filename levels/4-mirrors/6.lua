-- The table: the only door into its hall leaves you the right way round, but
-- the hall's whole right wall is a mirror, and walking into it turns you round.
say "the table is yours only if you reach it as your reflection: teal. the one door into its hall keeps you purple. look at the walls of the hall."
music = 22
local a = first(15)
local b = room(a, hex.n, 15, hex.s)
local hall = room(b, hex.n, 16, 1)
entity(hall, {type = "endtable", x = -3, y = 3})
mirror(hall, 0)
start{room = a, y = -0.3}
othergoal()
