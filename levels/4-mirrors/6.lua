-- The hall that comes back round as its reflection, now with a mirror door
-- into the five-sided room: through it, the near copy is teal, and the copy
-- one turn of the hall further on is purple. Two reflections make you right.
say "the hall goes round again, through a mirror door. the five-sided room's door is a mirror door too. enter it the right way round."
music = 22
local h = {first(15)}
for i = 2, 3 do h[i] = room(h[i - 1], hex.n, 15, hex.s) end
glue(h[3], hex.n, h[1], hex.s, "odd")
local goal = room(h[2], hex.ne, 5, 2, "odd")
for _, side in ipairs({{1, hex.nw}, {2, hex.nw}, {3, hex.nw}, {1, hex.se}, {3, hex.se}}) do
  room(h[side[1]], side[2], 15, (side[2] + 3) % 6, "opaque")
end
start{room = h[1], y = 0.1, scale = 0.3}
visit{room = goal, handed = NORMAL}
