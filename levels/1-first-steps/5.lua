-- Three long halls from one hub.
say "three long halls leave this room. each ends in a small chamber. light up five rooms."
music = 3
local hub = first(15)
for _, e in ipairs({hex.n, hex.se, hex.sw}) do
  local long = room(hub, e, 4, 1)
  room(long, 3, 0, 2)
end
start{room = hub}
explore{count = 5}
