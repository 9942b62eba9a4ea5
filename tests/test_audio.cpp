// Music and the interface sound through the real mixer (dummy audio driver).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <SDL/SDL.h>
#include <SDL/SDL_mixer.h>

#include "shell/audio.h"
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

static int playingSoundChannels() {
    int n = 0;
    for (int i = 0; i < 25; ++i) n += Mix_Playing(i) ? 1 : 0;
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

TEST(AudioDeathTest, MissingFilesAndDeviceEndTheGame) {
    GTEST_FLAG_SET(death_test_style, "fast");
    TempWorkDir tmp;
    writeSounds({0});
    boost::filesystem::remove("ogg/0.ogg");
    expectAudioError("missing title track", AUDIO_ERR_MUSIC_LOAD);

    writeSounds({0});
    writeFile("ogg/0.ogg", "not a sound at all");
    expectAudioError("unreadable title track", AUDIO_ERR_MUSIC_LOAD);

    writeSounds({0});
    boost::filesystem::remove("wav/1.wav");
    expectAudioError("missing interface sound", AUDIO_ERR_SOUND_LOAD);

    writeSounds({0});
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    expectAudioError("no audio device", AUDIO_ERR_OUTPUT);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
}

TEST(Audio, TracksSoundsAndVolume) {
    TempWorkDir tmp;
    writeSounds({0, 1, 3});
    initsound();
    EXPECT_EQ(Mix_AllocateChannels(-1), 25);
    EXPECT_TRUE(Mix_PlayingMusic());
    EXPECT_EQ(Mix_VolumeMusic(-1), MIX_MAX_VOLUME);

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
    EXPECT_FALSE(Mix_Playing(4));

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
        EXPECT_EQ(Mix_VolumeMusic(-1), (int)std::lround(s.after * MIX_MAX_VOLUME)) << s.v;
    }
    for (int t : {1, 1, 3, 0}) {  // the same track twice: started again
        setvolume(0.01f, false);
        loadtrack(t);
        EXPECT_TRUE(Mix_PlayingMusic()) << t;
        EXPECT_FLOAT_EQ(musicvolume(), 1.0f) << t;
        EXPECT_EQ(Mix_VolumeMusic(-1), MIX_MAX_VOLUME) << t;
    }
    releasesound();
    EXPECT_EQ(Mix_QuerySpec(nullptr, nullptr, nullptr), 0);  // the device is closed
    releasesound();  // a second release is harmless
}
