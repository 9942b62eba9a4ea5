#include "shell/audio.h"

// TODO(audio): SDL_mixer back end.
void initsound() {}
void loadtrack(int) {}
void playsound(int) {}
void setvolume(float, bool) {}
void releasesound() {}
