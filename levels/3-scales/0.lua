say "in these rooms the doors come in many widths. a room seen through a narrow door looks small, and it stays that small when you walk in. press space."
music = 11
first(15)
textonly()
