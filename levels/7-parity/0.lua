say "figures keep the last rooms. a red one catches you; mirrored, you see it cyan, and it cannot harm you. a teal room is one you would stand in mirrored. press space."
music = 33
first(15)
textonly()
