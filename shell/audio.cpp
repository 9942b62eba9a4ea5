#include "shell/audio.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include <GL/gl.h>
#include <SDL/SDL.h>
#include <SDL/SDL_mixer.h>

// The interface sound plays on the first four mixing channels in turn; the
// music has the mixer's own music channel.
static const int MIX_CHANNELS_TOTAL = 25;
static const int SOUND_CHANNELS = 4;

static bool audioOpen = false;
static Mix_Music* track = nullptr;
static Mix_Chunk* blip1 = nullptr;
static int channelindex = 0;
static float volume = 1.0f;

void ERRCHECK(int result) {
    if (result != AUDIO_OK) {
        std::printf("FMOD error! (%d) %s\n", result, Mix_GetError());
        std::fflush(stdout);
        // Stop the mixer thread first: left running, it can call into a
        // library that the exit handlers are already taking down.
        if (audioOpen) Mix_CloseAudio();
        std::exit(-1);
    }
}

static void applyVolume(float v) {
    Mix_VolumeMusic((int)std::lround(v * MIX_MAX_VOLUME));
}

void initsound() {
    if (!SDL_WasInit(SDL_INIT_AUDIO) && SDL_InitSubSystem(SDL_INIT_AUDIO) < 0)
        ERRCHECK(AUDIO_ERR_OUTPUT);
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) < 0) ERRCHECK(AUDIO_ERR_OUTPUT);
    audioOpen = true;
    if (Mix_AllocateChannels(MIX_CHANNELS_TOTAL) != MIX_CHANNELS_TOTAL)
        ERRCHECK(AUDIO_ERR_CHANNELS);
    channelindex = 0;
    blip1 = Mix_LoadWAV("wav/1.wav");
    if (!blip1) ERRCHECK(AUDIO_ERR_SOUND_LOAD);
    loadtrack(0);
}

void loadtrack(int n) {
    // One black frame while the track loads.
    if (SDL_GetVideoSurface()) {
        glClear(GL_COLOR_BUFFER_BIT);
        SDL_GL_SwapBuffers();
    }
    Mix_HaltMusic();
    if (track) {
        Mix_FreeMusic(track);
        track = nullptr;
    }
    char path[32];
    std::snprintf(path, sizeof path, "ogg/%d.ogg", n);
    track = Mix_LoadMUS(path);
    if (!track) ERRCHECK(AUDIO_ERR_MUSIC_LOAD);
    // Played from the start and looping for ever, even when it is the track
    // that was already playing.
    int played = Mix_PlayMusic(track, -1);
    volume = 1.0f;
    applyVolume(volume);
    if (played < 0) ERRCHECK(AUDIO_ERR_MUSIC_PLAY);
}

void playsound(int n) {
    if (n != 0 || !blip1) return;
    // Reusing the channel cuts off whatever it was still playing.
    Mix_PlayChannel(channelindex, blip1, 0);
    channelindex = (channelindex + 1) % SOUND_CHANNELS;
}

void setvolume(float v, bool force) {
    if (force || volume > v) {
        volume = v;
        applyVolume(v);
    }
}

float musicvolume() { return volume; }

void releasesound() {
    if (!audioOpen) return;
    Mix_HaltMusic();
    if (track) {
        Mix_FreeMusic(track);
        track = nullptr;
    }
    Mix_HaltChannel(-1);
    if (blip1) {
        Mix_FreeChunk(blip1);
        blip1 = nullptr;
    }
    Mix_CloseAudio();
    audioOpen = false;
}
