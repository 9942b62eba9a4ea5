#include "shell/trackdecode.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include <unistd.h>

#include <vorbis/vorbisfile.h>

#include "level/readfile.h"

namespace {

// The whole file as 16-bit little-endian samples at its own rate.
bool readvorbis(const std::string& path, std::vector<Sint16>& pcm, int& rate, int& channels) {
    std::string why;
    int fd = openRegularFile(path, why);
    FILE* f = fd < 0 ? nullptr : fdopen(fd, "rb");
    if (!f) {
        if (fd >= 0) close(fd);
        SDL_SetError("Couldn't open %s: %s", path.c_str(), why.c_str());
        return false;
    }
    OggVorbis_File vf;
    if (ov_open_callbacks(f, &vf, nullptr, 0, OV_CALLBACKS_DEFAULT) != 0) {
        std::fclose(f);
        SDL_SetError("%s is not an Ogg Vorbis file", path.c_str());
        return false;
    }
    vorbis_info* vi = ov_info(&vf, -1);
    rate = (int)vi->rate;
    channels = vi->channels;
    ogg_int64_t total = ov_pcm_total(&vf, -1);
    if (total > 0) pcm.reserve((size_t)total * channels);
    char buf[16384];
    int section = 0;
    bool ok = true;
    for (;;) {
        long got = ov_read(&vf, buf, sizeof buf, 0, 2, 1, &section);
        if (got == 0) break;
        if (got == OV_HOLE) continue;  // a gap in the data: go on after it
        if (got < 0 || ov_info(&vf, -1)->channels != channels ||
            ov_info(&vf, -1)->rate != rate) {
            ok = false;
            break;
        }
        size_t at = pcm.size();
        pcm.resize(at + (size_t)got / 2);
        std::memcpy(pcm.data() + at, buf, (size_t)got / 2 * 2);
    }
    ov_clear(&vf);
    if (!ok) {
        SDL_SetError("%s is damaged", path.c_str());
        return false;
    }
    if (pcm.size() < (size_t)channels || channels < 1 || rate < 1) {
        // A track of no length would loop for ever without moving on.
        SDL_SetError("%s holds no sound", path.c_str());
        return false;
    }
    return true;
}

long gcd(long a, long b) { return b == 0 ? a : gcd(b, a % b); }

}  // namespace

bool decodetrack(const std::string& path, int rate, Uint16 format, int channels,
                 std::vector<Uint8>& samples) {
    std::vector<Sint16> pcm;
    int srcRate = 0, srcChannels = 0;
    if (!readvorbis(path, pcm, srcRate, srcChannels)) return false;
    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, AUDIO_S16LSB, (Uint8)srcChannels, srcRate, format,
                          (Uint8)channels, rate) < 0) {
        SDL_SetError("%s cannot be converted to the mixer's format", path.c_str());
        return false;
    }
    const size_t frames = pcm.size() / srcChannels;
    // The rate converter looks a few samples either side of each output
    // sample and takes silence beyond the ends. Wrapping the track around
    // itself gives it the real neighbours at the loop. The wrap holds a whole
    // number of rate steps, so that it converts to a whole number of frames.
    const long step = srcRate / gcd(srcRate, rate);
    const size_t wrap = (size_t)(step * ((64 + step - 1) / step));
    const size_t wrapOut = wrap / step * (rate / gcd(srcRate, rate));
    const size_t framesOut = (size_t)(((double)frames * rate + srcRate / 2) / srcRate);
    const size_t srcFrame = srcChannels * sizeof(Sint16);
    const size_t outFrame = channels * ((format & 0xFF) / 8);
    const size_t padded = frames + 2 * wrap;

    // Converted in place, in a buffer large enough for the longest stage.
    cvt.len = (int)(padded * srcFrame);
    samples.assign((size_t)cvt.len * cvt.len_mult, 0);
    Sint16* in = (Sint16*)samples.data();
    for (size_t i = 0; i < padded; ++i) {
        size_t from = (i + frames - wrap % frames) % frames;
        std::memcpy(in + i * srcChannels, pcm.data() + from * srcChannels, srcFrame);
    }
    std::vector<Sint16>().swap(pcm);
    cvt.buf = samples.data();
    if (SDL_ConvertAudio(&cvt) < 0) {
        SDL_SetError("%s cannot be converted to the mixer's format", path.c_str());
        samples.clear();
        return false;
    }
    size_t got = (size_t)cvt.len_cvt / outFrame;
    size_t keep = got > wrapOut ? std::min(framesOut, got - wrapOut) : 0;
    if (keep == 0) {
        SDL_SetError("%s holds no sound", path.c_str());
        samples.clear();
        return false;
    }
    // The converter's buffer is sized for its worst case, several times the
    // track; only the track itself stays while it plays.
    const Uint8* first = samples.data() + wrapOut * outFrame;
    std::vector<Uint8>(first, first + keep * outFrame).swap(samples);
    return true;
}
