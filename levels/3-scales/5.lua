-- A chaser keeps its own pace in its own room. Straight ahead its room is
-- drawn at the start's size and the red square is quicker than the player;
-- beyond the funnel on the right it is drawn three times smaller, and each
-- step there is three times longer. The square waits off to the side, clear
-- of the way across, so that a quick crossing passes it with room to spare.
say "a red square, quicker than you, sends you back at a touch. it keeps its pace at any size: where its room looks small your steps are long. reach the ten sided room."
music = 13
local a = first(15)
local c = room(a, hex.n, 15, hex.sw)
-- the funnel's mouth is dark, so that the loop through it is not drawn again
-- and again
local funnel = room(a, hex.ne, 14, trap.bottom, "opaque")
glue(funnel, trap.top, c, hex.s)
local goal = room(c, hex.n, 31, 0)
entity(c, {type = "bigmover", speed = 0.045, x = 0.7, y = -0.3})
start{room = a, x = -0.6, y = -0.4, angle = NORTH, scale = 0.5}
visit{room = goal}
