// Writing sound files: mono Ogg Vorbis and 16-bit PCM WAV.
#pragma once

#include <string>
#include <vector>

// samples in [-1, 1]. Returns false when the file cannot be written.
bool writeOggVorbis(const std::string& path, const std::vector<float>& samples,
                    int rate = 44100, float quality = 0.3f);
bool writeWav(const std::string& path, const std::vector<float>& samples, int rate = 44100);
