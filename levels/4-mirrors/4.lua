-- A hall that closes on itself through a mirror door: walking on past its
-- end brings you back in at its start as your reflection, so the hall shows
-- itself purple one way and teal the other, and the five-sided room off it
-- purple on the right ahead and teal on the left behind. Side rooms, seen
-- only from their own hall room, break up the walls; none lies where a copy
-- of the five-sided room is drawn.
say "this hall goes round and comes back. enter the five-sided room as your reflection."
music = 21
local h = {first(15)}
for i = 2, 3 do h[i] = room(h[i - 1], hex.n, 15, hex.s) end
glue(h[3], hex.n, h[1], hex.s, "odd")
local goal = room(h[2], hex.ne, 5, 2)
for _, side in ipairs({{1, hex.nw}, {2, hex.nw}, {3, hex.nw}, {1, hex.se}}) do
  room(h[side[1]], side[2], 15, (side[2] + 3) % 6, "opaque")
end
start{room = h[1], y = 0.1, scale = 0.25}
visit{room = goal, handed = MIRRORED}
