// Writing sound files: mono Ogg Vorbis and 16-bit PCM WAV.
#pragma once

#include <string>
#include <vector>

// samples in [-1, 1]. Returns false when the file cannot be written.
bool writeOggVorbis(const std::string& path, const std::vector<float>& samples,
                    int rate = 44100, float quality = 0.3f);
// A looping piece: encoded so the decoded start joins the decoded end as
// smoothly as any two neighbours inside.
bool writeLoopingOggVorbis(const std::string& path, const std::vector<float>& loop, int rate,
                           float quality);
bool writeWav(const std::string& path, const std::vector<float>& samples, int rate = 44100);
