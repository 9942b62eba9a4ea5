-- A floor that repeats: six square rooms glued into a ring both ways (two
-- across, three up), so the screen shows them again and again, side by side.
-- Every copy of a room is that room and lights up with it.
say "this floor repeats: each copy of a room is the same room and lights up with it. light up all five rooms that are not yours."
music = 3
-- shape 0 is a square standing on a corner; seen from the start heading its
-- edges 0, 1, 2, 3 are the top, right, bottom and left sides
local top, right, bottom, left = 0, 1, 2, 3
local r = {}
r[0] = {[0] = first(0)}
r[1] = {[0] = room(r[0][0], top, 0, bottom)}
for i = 0, 1 do
  r[i][1] = room(r[i][0], left, 0, right)
  r[i][2] = room(r[i][1], left, 0, right)
  glue(r[i][2], left, r[i][0], right)
end
glue(r[1][0], top, r[0][0], bottom)
for j = 1, 2 do
  glue(r[0][j], top, r[1][j], bottom)
  glue(r[1][j], top, r[0][j], bottom)
end
start{room = r[0][0], angle = math.pi / 4}
explore{count = 5}
