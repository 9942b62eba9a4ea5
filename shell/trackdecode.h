// Music tracks decoded whole, in the format of the open mixer, ready to loop.
#pragma once

#include <string>
#include <vector>

#include <SDL/SDL.h>

// Decodes the Ogg Vorbis file at path into samples of the given device format
// (rate, sample format, channels). A rate change is made with the end of the
// track before its start and the start after its end, so the converted track
// joins up as smoothly at the loop as anywhere else. Returns false, with the
// reason in SDL_GetError(), when the file is missing, is not Ogg Vorbis, is
// damaged, holds no sound or cannot be converted.
bool decodetrack(const std::string& path, int rate, Uint16 format, int channels,
                 std::vector<Uint8>& samples);
