/*
 * Decodes a whole Ogg Vorbis file to floats, keeping rate, channel count and only the first
 * channel's samples; ok stays false when opening or reading fails.
 */
#include "tools/audio/oggread.h"

#include <vorbis/vorbisfile.h>

DecodedSound decodeOggVorbis(const std::string& path) {
    DecodedSound d;
    OggVorbis_File vf;
    if (ov_fopen(path.c_str(), &vf) != 0) return d;
    vorbis_info* vi = ov_info(&vf, -1);
    d.rate = (int)vi->rate;
    d.channels = vi->channels;
    int section = 0;
    for (;;) {
        float** pcm = nullptr;
        long n = ov_read_float(&vf, &pcm, 4096, &section);
        if (n < 0) {
            ov_clear(&vf);
            return d;
        }
        // ov_read_float returns zero at end of stream and a negative value on error.
        if (n == 0) break;
        d.samples.insert(d.samples.end(), pcm[0], pcm[0] + n);
    }
    ov_clear(&vf);
    d.ok = true;
    return d;
}
