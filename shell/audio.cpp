#include "shell/audio.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include <GL/gl.h>
#include <SDL/SDL.h>
#include <SDL/SDL_mixer.h>

#include "level/readfile.h"
#include "shell/notice.h"
#include "shell/trackdecode.h"

// The current track is decoded whole into a chunk and looped on its own
// channel: the mixer then wraps from the last sample to the first inside one
// buffer. A streamed track (Mix_Music) instead loses a whole buffer at the
// loop when its length ends exactly on a buffer boundary. Only the track now
// playing is held in memory (about 9 MB for 50 s of 44.1 kHz stereo).
static bool audioOpen = false;
static std::vector<Uint8> trackSamples;
static Mix_Chunk* track = nullptr;  // plays trackSamples, which it does not own
static Mix_Chunk* blip1 = nullptr;
static int channelindex = 0;
static float volume = 1.0f;

float MUSICVOLUME = 100;
float SOUNDVOLUME = 100;

// A share of full volume as a mixer volume (0 to MIX_MAX_VOLUME).
static int mixerVolume(float share) { return (int)std::lround(share * MIX_MAX_VOLUME); }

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

// A sound file that cannot be used costs only its own sound: the game goes on
// silently in its place and says so once per file for the run (a level
// restarted a hundred times does not repeat it).
static std::set<std::string> reportedFiles;

static void soundFileProblem(const std::string& path, const std::string& problem, const char* without) {
    if (!reportedFiles.insert(path).second) return;
    postNotice(problem + "; playing on without " + without);
}

// The interface sound, read as any other file the game reads.
static Mix_Chunk* loadSound(const char* path) {
    std::string bytes, why;
    if (!readRegularFile(path, bytes, why)) {
        soundFileProblem(path, std::string("Couldn't open ") + path + ": " + why, "that sound");
        return nullptr;
    }
    Mix_Chunk* chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(bytes.data(), (int)bytes.size()), 1);
    if (!chunk) soundFileProblem(path, std::string(path) + " is not a usable sound: " + Mix_GetError(), "that sound");
    return chunk;
}

static void applyVolume(float v) {
    Mix_Volume(MUSIC_CHANNEL, mixerVolume(v * (MUSICVOLUME / 100)));
}

static void freeTrack() {
    Mix_HaltChannel(MUSIC_CHANNEL);
    if (track) {
        Mix_FreeChunk(track);
        track = nullptr;
    }
    std::vector<Uint8>().swap(trackSamples);
}

void initsound() {
    if (!SDL_WasInit(SDL_INIT_AUDIO) && SDL_InitSubSystem(SDL_INIT_AUDIO) < 0)
        ERRCHECK(AUDIO_ERR_OUTPUT);
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) < 0) ERRCHECK(AUDIO_ERR_OUTPUT);
    audioOpen = true;
    if (Mix_AllocateChannels(MIX_CHANNELS_TOTAL) != MIX_CHANNELS_TOTAL)
        ERRCHECK(AUDIO_ERR_CHANNELS);
    Mix_ReserveChannels(MUSIC_CHANNEL + 1);
    channelindex = 0;
    reportedFiles.clear();
    blip1 = loadSound("wav/1.wav");
    loadtrack(0);
}

void loadtrack(int n) {
    // One black frame while the track loads.
    if (SDL_GetVideoSurface()) {
        glClear(GL_COLOR_BUFFER_BIT);
        SDL_GL_SwapBuffers();
    }
    // The old track goes before the new one is decoded, so that only one is
    // ever held.
    freeTrack();
    char path[32];
    std::snprintf(path, sizeof path, "ogg/%d.ogg", n);
    int rate = 0, channels = 0;
    Uint16 format = 0;
    Mix_QuerySpec(&rate, &format, &channels);
    // A track that cannot be used leaves the music silent until the next one.
    if (!decodetrack(path, rate, format, channels, trackSamples)) {
        soundFileProblem(path, SDL_GetError(), "music");
        freeTrack();
        return;
    }
    track = Mix_QuickLoad_RAW(trackSamples.data(), (Uint32)trackSamples.size());
    if (!track) {
        soundFileProblem(path, std::string(path) + ": " + Mix_GetError(), "music");
        freeTrack();
        return;
    }
    // Full volume before the first sample, so no buffer of the new track is
    // mixed at the faded level of the old one.
    volume = 1.0f;
    applyVolume(volume);
    // Played from the start and looping for ever, even when it is the track
    // that was already playing.
    if (Mix_PlayChannel(MUSIC_CHANNEL, track, -1) < 0) ERRCHECK(AUDIO_ERR_MUSIC_PLAY);
}

void playsound(int n) {
    if (n != 0 || !blip1) return;
    // Reusing the channel cuts off whatever it was still playing.
    Mix_Volume(channelindex, mixerVolume(SOUNDVOLUME / 100));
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
    freeTrack();
    Mix_HaltChannel(-1);
    if (blip1) {
        Mix_FreeChunk(blip1);
        blip1 = nullptr;
    }
    Mix_CloseAudio();
    audioOpen = false;
}
