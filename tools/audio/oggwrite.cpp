#include "tools/audio/oggwrite.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include <vorbis/vorbisenc.h>

namespace {

// Encodes samples, the first `lead` of which only give the encoder context:
// granule positions are counted from the sample after them, so the decoder
// drops them (it trims a stream's start to its first page's position; that
// page ends after two packets, before any sample is handed out). firstOut
// receives how many samples those two packets make.
bool encode(const std::string& path, const std::vector<float>& samples, int rate, float quality,
            long lead, long* firstOut = nullptr) {
    FILE* f = fopen(path.c_str(), "wb");
    if (!f) return false;
    vorbis_info vi;
    vorbis_info_init(&vi);
    if (vorbis_encode_init_vbr(&vi, 1, rate, quality) != 0) {
        vorbis_info_clear(&vi);
        fclose(f);
        return false;
    }
    vorbis_comment vc;
    vorbis_comment_init(&vc);
    vorbis_comment_add_tag(&vc, "ENCODER", "lumenfold");
    vorbis_dsp_state vd;
    vorbis_block vb;
    vorbis_analysis_init(&vd, &vi);
    vorbis_block_init(&vd, &vb);
    ogg_stream_state os;
    ogg_stream_init(&os, 0x4c756d65);  // fixed serial number: identical input, identical file
    ogg_packet header, headerComm, headerCode;
    vorbis_analysis_headerout(&vd, &vc, &header, &headerComm, &headerCode);
    ogg_stream_packetin(&os, &header);
    ogg_stream_packetin(&os, &headerComm);
    ogg_stream_packetin(&os, &headerCode);
    bool ok = true, eos = false;
    // Writes the pages ready (or, with flush, everything the stream holds).
    auto writePages = [&](bool flush) {
        ogg_page og;
        while ((flush ? ogg_stream_flush(&os, &og) : ogg_stream_pageout(&os, &og)) != 0) {
            ok = ok && fwrite(og.header, 1, og.header_len, f) == (size_t)og.header_len;
            ok = ok && fwrite(og.body, 1, og.body_len, f) == (size_t)og.body_len;
            if (ogg_page_eos(&og)) eos = true;
        }
    };
    writePages(true);
    const size_t chunk = 4096;
    size_t pos = 0;
    while (!eos) {
        size_t n = std::min(chunk, samples.size() - pos);
        if (n == 0) {
            vorbis_analysis_wrote(&vd, 0);
        } else {
            float** buf = vorbis_analysis_buffer(&vd, (int)n);
            memcpy(buf[0], samples.data() + pos, n * sizeof(float));
            vorbis_analysis_wrote(&vd, (int)n);
            pos += n;
        }
        while (vorbis_analysis_blockout(&vd, &vb) == 1) {
            vorbis_analysis(&vb, nullptr);
            vorbis_bitrate_addblock(&vb);
            ogg_packet op;
            while (vorbis_bitrate_flushpacket(&vd, &op)) {
                if (op.packetno == 4 && firstOut) *firstOut = (long)op.granulepos;
                if (lead > 0 && op.granulepos >= 0) op.granulepos = std::max<ogg_int64_t>(0, op.granulepos - lead);
                ogg_stream_packetin(&os, &op);
                writePages(lead > 0 && op.packetno == 4);
            }
        }
        if (n == 0 && !eos) {
            writePages(true);  // whatever the encoder still holds
            eos = true;
        }
    }
    ogg_stream_clear(&os);
    vorbis_block_clear(&vb);
    vorbis_dsp_clear(&vd);
    vorbis_comment_clear(&vc);
    vorbis_info_clear(&vi);
    ok = (fclose(f) == 0) && ok;
    return ok;
}

}  // namespace

bool writeOggVorbis(const std::string& path, const std::vector<float>& samples, int rate,
                    float quality) {
    return encode(path, samples, rate, quality, 0);
}

bool writeLoopingOggVorbis(const std::string& path, const std::vector<float>& loop, int rate,
                           float quality) {
    // The loop's own end goes before its start, so the encoder meets the start
    // as it sounds when the loop comes round rather than out of silence. The
    // lead must be exactly what the first two packets hand out, which depends
    // on the blocks the encoder picks: try, read it back, try again.
    long lead = 576;
    for (int attempt = 0; attempt < 6; ++attempt) {
        if (lead <= 0 || lead > (long)loop.size()) break;
        std::vector<float> s(loop.end() - lead, loop.end());
        s.insert(s.end(), loop.begin(), loop.end());
        long out = -1;
        if (!encode(path, s, rate, quality, lead, &out)) return false;
        if (out == lead) return true;
        lead = out;
    }
    return encode(path, loop, rate, quality, 0);
}

static void put16(FILE* f, uint16_t v) { fputc(v & 0xff, f); fputc(v >> 8, f); }
static void put32(FILE* f, uint32_t v) { put16(f, v & 0xffff); put16(f, v >> 16); }

bool writeWav(const std::string& path, const std::vector<float>& samples, int rate) {
    FILE* f = fopen(path.c_str(), "wb");
    if (!f) return false;
    uint32_t dataBytes = (uint32_t)samples.size() * 2;
    fwrite("RIFF", 1, 4, f);
    put32(f, 36 + dataBytes);
    fwrite("WAVEfmt ", 1, 8, f);
    put32(f, 16);
    put16(f, 1);  // PCM
    put16(f, 1);  // mono
    put32(f, (uint32_t)rate);
    put32(f, (uint32_t)rate * 2);
    put16(f, 2);
    put16(f, 16);
    fwrite("data", 1, 4, f);
    put32(f, dataBytes);
    for (float s : samples) {
        float c = s < -1 ? -1 : (s > 1 ? 1 : s);
        put16(f, (uint16_t)(int16_t)(c * 32767.0f));
    }
    bool ok = !ferror(f);
    return (fclose(f) == 0) && ok;
}
