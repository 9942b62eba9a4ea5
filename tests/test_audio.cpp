// Music and the interface sound through the real mixer (dummy audio driver).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include <sys/stat.h>

#include <SDL/SDL.h>
#include <SDL/SDL_mixer.h>

#include "shell/audio.h"
#include "shell/notice.h"
#include "test_progress_tmpdir.h"
#include "tools/audio/oggwrite.h"

static std::vector<float> tone(float seconds, float hz) {
    std::vector<float> s((size_t)(seconds * 44100));
    for (size_t i = 0; i < s.size(); ++i) s[i] = 0.3f * std::sin(6.2831853f * hz * i / 44100.0f);
    return s;
}

// wav/1.wav and the given music tracks in the current directory.
static void writeSounds(std::vector<int> tracks) {
    makeDir("wav");
    makeDir("ogg");
    ASSERT_TRUE(writeWav("wav/1.wav", tone(3, 880)));
    for (int t : tracks)
        ASSERT_TRUE(writeOggVorbis("ogg/" + std::to_string(t) + ".ogg", tone(1, 220 + 110 * t)));
}

// Channels playing anything but the music.
static int playingSoundChannels() {
    int n = 0;
    for (int i = 0; i < MIX_CHANNELS_TOTAL; ++i)
        n += i != MUSIC_CHANNEL && Mix_Playing(i) ? 1 : 0;
    return n;
}

// The process ends with the audio error on standard output and status 255.
static void expectAudioError(const char* what, int code) {
    std::string out = "stdout.txt";
    EXPECT_EXIT(
        {
            if (!std::freopen(out.c_str(), "w", stdout)) std::abort();
            initsound();
            std::exit(0);
        },
        testing::ExitedWithCode(255), "")
        << what;
    std::string text = readFile(out);
    std::string prefix = "FMOD error! (" + std::to_string(code) + ") ";
    EXPECT_EQ(text.substr(0, prefix.size()), prefix) << what << ": " << text;
    EXPECT_GT(text.size(), prefix.size() + 1) << what << ": the library's text is missing";
    EXPECT_EQ(text.back(), '\n') << what;
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 1) << what;
}

TEST(AudioDeathTest, NoAudioDeviceEndsTheGame) {
    GTEST_FLAG_SET(death_test_style, "fast");
    TempWorkDir tmp;
    writeSounds({0});
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    expectAudioError("no audio device", AUDIO_ERR_OUTPUT);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
}

// A sound file that cannot be used silences only its own sound: the game goes
// on, says so once (on screen and on standard error), and the next good track
// plays. A FIFO is refused at once instead of blocking the start.
TEST(Audio, UnusableFilesPlayOnSilentlyWithOneMessage) {
    struct Case {
        const char* name;
        std::function<void()> spoil;  // run in a folder with good sounds
        int track;                     // loaded after initsound
        bool musicPlays, soundLoads;
        const char* file;  // named by the message
    };
    const Case cases[] = {
        {"missing title track", [] { boost::filesystem::remove("ogg/0.ogg"); }, 1, true, true, "ogg/0.ogg"},
        {"title track not a sound", [] { writeFile("ogg/0.ogg", "not a sound at all"); }, 1, true, true,
         "ogg/0.ogg"},
        {"title track with no sound", [] { ASSERT_TRUE(writeOggVorbis("ogg/0.ogg", {})); }, 1, true, true,
         "ogg/0.ogg"},
        {"title track a FIFO",
         [] {
             boost::filesystem::remove("ogg/0.ogg");
             ASSERT_EQ(mkfifo("ogg/0.ogg", 0644), 0);
         },
         1, true, true, "ogg/0.ogg"},
        {"title track a folder", [] { boost::filesystem::remove("ogg/0.ogg"), makeDir("ogg/0.ogg"); }, 1, true,
         true, "ogg/0.ogg"},
        {"level track 99", [] {}, 99, false, true, "ogg/99.ogg"},
        {"level track -1", [] {}, -1, false, true, "ogg/-1.ogg"},
        {"empty ogg folder", [] { boost::filesystem::remove_all("ogg"), makeDir("ogg"); }, 1, false, true,
         "ogg/1.ogg"},
        {"missing interface sound", [] { boost::filesystem::remove("wav/1.wav"); }, 1, true, false,
         "wav/1.wav"},
        {"interface sound a FIFO",
         [] {
             boost::filesystem::remove("wav/1.wav");
             ASSERT_EQ(mkfifo("wav/1.wav", 0644), 0);
         },
         1, true, false, "wav/1.wav"},
        {"interface sound not a sound", [] { writeFile("wav/1.wav", "RIFF"); }, 1, true, false, "wav/1.wav"},
    };
    for (const Case& c : cases) {
        TempWorkDir tmp;
        writeSounds({0, 1});
        c.spoil();
        clearNotice();
        initsound();
        loadtrack(c.track);
        EXPECT_EQ(Mix_Playing(MUSIC_CHANNEL) != 0, c.musicPlays) << c.name;
        const std::string said = currentNotice();
        EXPECT_NE(said.find(c.file), std::string::npos) << c.name << ": " << said;
        EXPECT_NE(said.find("playing on without"), std::string::npos) << c.name << ": " << said;
        // Said once: the same file met again (a level restarted) stays quiet.
        clearNotice();
        loadtrack(c.track);
        loadtrack(0);
        EXPECT_EQ(currentNotice(), "") << c.name;
        playsound(0);
        EXPECT_EQ(playingSoundChannels() == 1, c.soundLoads) << c.name;
        // A good track after a bad one plays (track 1 is good but where the
        // whole folder is empty).
        loadtrack(1);
        EXPECT_EQ(Mix_Playing(MUSIC_CHANNEL) != 0, boost::filesystem::exists("ogg/1.ogg")) << c.name;
        releasesound();
    }
}

TEST(Audio, TracksSoundsAndVolume) {
    TempWorkDir tmp;
    writeSounds({0, 1, 3});
    initsound();
    EXPECT_EQ(Mix_AllocateChannels(-1), 25);
    EXPECT_TRUE(Mix_Playing(MUSIC_CHANNEL));
    EXPECT_EQ(Mix_Volume(MUSIC_CHANNEL, -1), MIX_MAX_VOLUME);
    Mix_Chunk* music = Mix_GetChunk(MUSIC_CHANNEL);
    // Nothing asking for any free channel gets the music's or the sound's.
    Mix_Chunk* other = Mix_LoadWAV("wav/1.wav");
    ASSERT_NE(other, nullptr);
    int spare = Mix_PlayChannel(-1, other, 0);
    EXPECT_GT(spare, MUSIC_CHANNEL);
    Mix_HaltChannel(spare);
    Mix_FreeChunk(other);

    // The interface sound rotates over four channels; the fifth takes the first.
    EXPECT_EQ(playingSoundChannels(), 0);
    for (int i = 0; i < 4; ++i) {
        playsound(0);
        EXPECT_TRUE(Mix_Playing(i)) << i;
        EXPECT_EQ(playingSoundChannels(), i + 1);
    }
    Mix_HaltChannel(0);
    playsound(0);
    EXPECT_TRUE(Mix_Playing(0));
    EXPECT_EQ(playingSoundChannels(), 4);
    playsound(1);  // only sound 0 exists
    playsound(-1);
    EXPECT_EQ(playingSoundChannels(), 4);
    EXPECT_FALSE(Mix_Playing(SOUND_CHANNELS + 1));
    EXPECT_EQ(Mix_GetChunk(MUSIC_CHANNEL), music) << "a sound took the music's channel";
    EXPECT_TRUE(Mix_Playing(MUSIC_CHANNEL));

    // The volume only goes down unless forced; a new track sets it back to full.
    struct Step {
        float v;
        bool force;
        float after;
    } steps[] = {
        {1.5f, false, 1.0f}, {0.7f, false, 0.7f}, {0.9f, false, 0.7f}, {0.7f, false, 0.7f},
        {0.01f, false, 0.01f}, {0.5f, true, 0.5f}, {0.2f, true, 0.2f},
    };
    for (const Step& s : steps) {
        setvolume(s.v, s.force);
        EXPECT_FLOAT_EQ(musicvolume(), s.after) << s.v << " " << s.force;
        EXPECT_EQ(Mix_Volume(MUSIC_CHANNEL, -1), (int)std::lround(s.after * MIX_MAX_VOLUME))
            << s.v;
    }
    for (int t : {1, 1, 3, 0}) {  // the same track twice: started again
        setvolume(0.01f, false);
        loadtrack(t);
        EXPECT_TRUE(Mix_Playing(MUSIC_CHANNEL)) << t;
        EXPECT_FLOAT_EQ(musicvolume(), 1.0f) << t;
        EXPECT_EQ(Mix_Volume(MUSIC_CHANNEL, -1), MIX_MAX_VOLUME) << t;
    }
    releasesound();
    EXPECT_EQ(Mix_QuerySpec(nullptr, nullptr, nullptr), 0);  // the device is closed
    releasesound();  // a second release is harmless
}

// The player's volumes scale the mixer's: the music channel after every
// loadtrack and every fade, the interface sound's channels as they play; the
// fade level itself (musicvolume()) stays a share of the player's volume.
TEST(Audio, PlayerVolumesScaleMusicAndSound) {
    struct Case {
        float music, sound;
    } cases[] = {{50, 25}, {0, 0}, {100, 100}, {33, 77.5f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.music) + " " + std::to_string(c.sound));
        TempWorkDir tmp;
        writeSounds({0, 2});
        MUSICVOLUME = c.music;
        SOUNDVOLUME = c.sound;
        auto music = [&](float fade) { return (int)std::lround(fade * c.music / 100 * MIX_MAX_VOLUME); };
        initsound();
        EXPECT_EQ(Mix_Volume(MUSIC_CHANNEL, -1), music(1));
        setvolume(0.5f, true);
        EXPECT_FLOAT_EQ(musicvolume(), 0.5f);
        EXPECT_EQ(Mix_Volume(MUSIC_CHANNEL, -1), music(0.5f));
        setvolume(0.7f, false);  // a fade still never raises it
        EXPECT_EQ(Mix_Volume(MUSIC_CHANNEL, -1), music(0.5f));
        setvolume(0.01f, false);
        EXPECT_FLOAT_EQ(musicvolume(), 0.01f);
        EXPECT_EQ(Mix_Volume(MUSIC_CHANNEL, -1), music(0.01f));
        loadtrack(2);
        EXPECT_FLOAT_EQ(musicvolume(), 1.0f);
        EXPECT_EQ(Mix_Volume(MUSIC_CHANNEL, -1), music(1));
        for (int i = 0; i < SOUND_CHANNELS; ++i) {
            playsound(0);
            EXPECT_EQ(Mix_Volume(i, -1), (int)std::lround(c.sound / 100 * MIX_MAX_VOLUME)) << i;
        }
        releasesound();
    }
    MUSICVOLUME = SOUNDVOLUME = 100;
}

// The title music as the game plays it, recorded by SDL's disk audio driver
// (the raw mixed output) from the moment the device opens until `played`
// frames have followed the first sound. Returns interleaved samples and
// where the music starts in them (frames), or nothing if it never started.
struct Recording {
    std::vector<Sint16> samples;
    int channels = 0;
    size_t start = 0;  // first frame that is not silence
    Sint16 at(size_t frame, int ch) const { return samples[frame * channels + ch]; }
    bool silent(size_t frame) const {
        for (int ch = 0; ch < channels; ++ch)
            if (at(frame, ch) != 0) return false;
        return true;
    }
};

static Recording recordTitleMusic(const std::string& file, size_t played) {
    Recording r;
    SDL_QuitSubSystem(SDL_INIT_AUDIO);  // the driver is chosen when audio starts
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
    initsound();
    int freq = 0;
    Uint16 format = 0;
    Mix_QuerySpec(&freq, &format, &r.channels);
    EXPECT_EQ(freq, 44100);
    EXPECT_EQ(format, AUDIO_S16SYS);
    // The driver writes in real time; the deadline only guards against a hang.
    Uint32 deadline = SDL_GetTicks() + 60000;
    for (;;) {
        std::string raw = readFile(file);
        r.samples.assign((const Sint16*)raw.data(),
                         (const Sint16*)raw.data() + raw.size() / sizeof(Sint16));
        size_t frames = r.channels ? r.samples.size() / r.channels : 0;
        r.start = 0;
        while (r.start < frames && r.silent(r.start)) ++r.start;
        if (r.start < frames && frames - r.start >= played) break;
        if (SDL_GetTicks() > deadline) {
            r.samples.clear();
            break;
        }
        SDL_Delay(50);
    }
    releasesound();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    unsetenv("SDL_DISKAUDIOFILE");
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    return r;
}

// What comes out of the mixer at half the music volume is half as loud.
TEST(Audio, HalfMusicVolumeRecordsAtHalfAmplitude) {
    auto peak = [](float setting) {
        TempWorkDir tmp;
        writeSounds({0});
        MUSICVOLUME = setting;
        Recording r = recordTitleMusic("recording.raw", 22050);
        MUSICVOLUME = 100;
        int most = 0;
        for (size_t f = r.start; f < r.start + 22050 && f * r.channels < r.samples.size(); ++f)
            most = std::max(most, std::abs((int)r.at(f, 0)));
        return most;
    };
    const int full = peak(100), half = peak(50);
    ASSERT_GT(full, 1000) << "the music is not playing";
    EXPECT_NEAR((double)half / full, 0.5, 0.01) << half << " of " << full;
}

// A track whose length is a multiple of 512 samples ends exactly on a mixer
// buffer boundary; streamed, the loop then restarts a buffer late after a
// buffer of silence. Each track here is a tone that never reaches zero, so any
// silent frame once it has started is a gap, and a gapless loop repeats the
// recording exactly once per track length. The tone has whole cycles in the
// track, so the seam must be as smooth as the rest, also when the track is at
// half the mixer's rate (as the shipped ones are).
TEST(Audio, TheMusicLoopsWithoutAGapWhateverItsLength) {
    struct Case {
        int rate;
        size_t length;  // samples at the track's own rate
    } cases[] = {
        {44100, 512 * 40}, {44100, 512 * 41}, {44100, 512 * 40 + 300},
        {22050, 512 * 20}, {22050, 512 * 21}, {22050, 512 * 20 + 150},
    };
    const int loops = 3;
    for (const Case& c : cases) {
        TempWorkDir tmp;
        writeSounds({});
        // About 2 kHz, in whole cycles.
        const double cycles = std::round(2000.0 * c.length / c.rate);
        std::vector<float> track(c.length);
        for (size_t i = 0; i < c.length; ++i)
            track[i] = 0.2f + 0.1f * (float)std::sin(2 * M_PI * cycles * i / c.length);
        ASSERT_TRUE(writeOggVorbis("ogg/0.ogg", track, c.rate));
        const size_t period = c.length * 44100 / c.rate;  // in mixer frames
        std::string what = std::to_string(c.length) + " samples at " + std::to_string(c.rate);

        Recording r = recordTitleMusic("recording.raw", loops * period);
        ASSERT_FALSE(r.samples.empty()) << what << ": the music never played";
        const size_t end = r.start + loops * period;
        size_t silent = 0, moved = 0;
        for (size_t f = r.start; f < end; ++f) silent += r.silent(f) ? 1 : 0;
        for (size_t f = r.start; f + period < end; ++f)
            for (int ch = 0; ch < r.channels; ++ch)
                moved += r.at(f, ch) != r.at(f + period, ch) ? 1 : 0;
        EXPECT_EQ(silent, 0u) << what << ": silent frames in " << loops << " loops";
        EXPECT_EQ(moved, 0u) << what << ": samples that differ from one loop to the next";

        // A click is a jump in the slope: the second difference near each seam
        // against the 99.9th percentile of the whole recording.
        auto d2 = [&](size_t f) {
            return std::abs(r.at(f + 1, 0) - 2 * r.at(f, 0) + r.at(f - 1, 0));
        };
        std::vector<int> all;
        for (size_t f = r.start + 1; f + 1 < end; ++f) all.push_back(d2(f));
        std::nth_element(all.begin(), all.begin() + all.size() * 999 / 1000, all.end());
        int typical = all[all.size() * 999 / 1000], atSeam = 0;
        for (int k = 1; k < loops; ++k)
            for (size_t f = r.start + k * period - 4; f <= r.start + k * period + 4; ++f)
                atSeam = std::max(atSeam, d2(f));
        EXPECT_LE(atSeam, 4 * typical) << what << ": the loop clicks";
    }
}
