// Music tracks and the interface sound.
#pragma once

void initsound();
void loadtrack(int n);
void playsound(int n);
void setvolume(float v, bool force);
void releasesound();

// Mixing channels: the interface sound rotates over the first SOUND_CHANNELS;
// the music loops on MUSIC_CHANNEL, right after them. Both are reserved, so
// nothing played on "any free channel" can take them.
const int MIX_CHANNELS_TOTAL = 25;
const int SOUND_CHANNELS = 4;
const int MUSIC_CHANNEL = SOUND_CHANNELS;

// Result codes of the audio calls that the game cannot go on without.
enum AudioResult {
    AUDIO_OK = 0,
    AUDIO_ERR_OUTPUT = 1,       // the audio device could not be opened
    AUDIO_ERR_CHANNELS = 2,     // the mixing channels could not be allocated
    // 3 and 4 were the failures to load the interface sound and a track: a
    // file that cannot be used now only silences its own sound.
    AUDIO_ERR_MUSIC_PLAY = 5    // a music track could not be started
};

// Ends the process with "FMOD error! (code) text" on standard output and exit
// status 255 unless result is AUDIO_OK. The text is the audio library's own.
void ERRCHECK(int result);

// The music volume last set, from 0 to 1 (1 after every loadtrack). It is a
// share of MUSICVOLUME: the fades work the same at any setting.
float musicvolume();

// The player's volumes from the settings, 0 to 100 (100: full volume). The
// music channel plays at musicvolume() * MUSICVOLUME / 100, the interface
// sound at SOUNDVOLUME / 100. Written by start-up before initsound.
extern float MUSICVOLUME;
extern float SOUNDVOLUME;
