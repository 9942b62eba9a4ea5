// Reading Ogg Vorbis files back, as the game's player would decode them.
#pragma once

#include <string>
#include <vector>

struct DecodedSound {
    bool ok = false;
    int rate = 0, channels = 0;
    std::vector<float> samples;  // first channel
};

DecodedSound decodeOggVorbis(const std::string& path);
