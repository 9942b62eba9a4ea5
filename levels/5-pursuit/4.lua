say "they are not cruel, the followers. they only want you to start again. once i walked out of a room and came straight back into it by its other side."
music = 26
first(15)
textonly()
