-- A hall of mirrors: the sides that show you are mirrors, the ones that show
-- an empty room are mirror doors that lead on. Every door is dark, so each
-- side shows one room only, and a mirror one reflection only. The way on is
-- flanked by mirrors, not walls.
say "some sides here are mirrors: a mirror shows this room the other way round, with you in it. a mirror door shows another room. reach the five-sided room."
music = 20
local function mirrors(r, ...)
  for _, e in ipairs({...}) do glue(r, e, r, e, "odd opaque") end
end
local s = first(15)
mirrors(s, hex.nw, hex.ne, hex.sw)
local r1 = room(s, hex.n, 15, hex.s, "odd opaque")
mirrors(r1, hex.n, hex.se, hex.sw)
local r2 = room(r1, hex.ne, 15, hex.sw, "odd opaque")
mirrors(r2, hex.n, hex.s, hex.ne)
local r3 = room(r2, hex.nw, 15, hex.se, "odd opaque")
mirrors(r3, hex.n, hex.sw, hex.s)
local goal = room(r3, hex.nw, 5, 2, "odd opaque")
start{room = s, y = -0.3, scale = 0.2}
visit{room = goal}
