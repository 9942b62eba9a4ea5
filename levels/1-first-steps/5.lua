-- A floor that repeats: two rows of three square rooms, each row glued into
-- a ring, so the screen shows them again and again, side by side. Every copy
-- of a room is that room and lights up with it. The rows meet through two
-- doors only: with more, or with the rows a ring up and down as well, every
-- copy would be reached by many chains of doors and drawn over itself many
-- times, several million pixels a frame.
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
glue(r[0][2], top, r[1][2], bottom)
start{room = r[0][0], angle = math.pi / 4}
explore{count = 5}
