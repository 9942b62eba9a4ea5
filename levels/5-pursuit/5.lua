-- Large followers in the great halls.
say "large followers in great halls. run far, and stay alive for forty seconds."
music = 27
local a = first(15)
local h1 = room(a, hex.n, 16, 1)
local h2 = room(a, hex.se, 17, 1)
glue(h1, 4, h2, 5)
entity(h1, {type = "bigmover", speed = 0.3, x = 0, y = 5})
entity(h2, {type = "bigmover", speed = 0.3, x = 0, y = -5})
room(a, hex.sw, 15, hex.ne)
start{room = a}
timer{seconds = 40}
