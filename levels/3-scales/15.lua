say "where the world looks big, you are small and slow. where it looks small, you cross it in a stride. the last room asks for both. press space."
music = 18
first(15)
textonly()
