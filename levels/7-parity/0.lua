say "the last rooms are kept by figures. a red figure catches you. after a mirror door you are mirrored: then figures show cyan, and cannot harm you. press space."
music = 33
first(15)
textonly()
