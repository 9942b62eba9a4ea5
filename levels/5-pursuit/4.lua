say "they are not cruel, the followers. they only want you to start again. and they are patient: leave one, and it waits just where you left it. press space."
music = 26
first(15)
textonly()
