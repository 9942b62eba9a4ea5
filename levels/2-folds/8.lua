-- Folds, loops and dark doors together.
say "folds, rings and dark doors. light up eight rooms to leave the folds."
music = 10
local a = first(15)
glue(a, hex.n, a, hex.s)
local ring = corridor(a, hex.ne, 0, 4, 2, 0)
glue(ring[4], 1, a, hex.sw)
local dark = room(ring[2], 1, 15, hex.n, "opaque")
glue(dark, hex.s, dark, hex.s)
local tall = room(ring[3], 3, 4, 1)
glue(tall, 0, tall, 2)
local end1 = room(tall, 3, 29, 0, "opaque")
room(end1, 4, 5, 0)
room(a, hex.se, 28, 3)
start{room = a}
explore{count = 8}
