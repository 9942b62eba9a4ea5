-- True mirrors and false ones: a mirror door into a room built like yours
-- looks like a mirror, but only a true mirror shows you. You start facing a
-- blank wall with the true mirror behind you on the right, so it is found by
-- looking at all four and turning to it, not by walking backwards; the
-- rooms here are drawn larger than in 4-2, so the reflections are easy to read.
say "four sides of this room look like mirrors. three are mirror doors into rooms like this one, with no one in them. walk into the one that shows you."
music = 20
local a = first(29)
mirror(a, 1)
room(a, 3, 29, 3, "odd")
room(a, 5, 29, 5, "odd")
room(a, 7, 29, 7, "odd")
start{room = a, x = -0.45, y = 0.19, angle = 1.9635, scale = 0.35}
mirrorgoal{}
