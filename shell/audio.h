// Music tracks and the interface sound.
#pragma once

void initsound();
void loadtrack(int n);
void playsound(int n);
void setvolume(float v, bool force);
void releasesound();
