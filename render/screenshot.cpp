/*
 * Reads the drawn frame into a top-down RGB Image, and writes and reads the plainest PNG form:
 * stored deflate blocks with every scan line unfiltered. The CRC-32 and Adler-32 checksums are
 * computed here, so no compression library is used. readPng accepts only that form, checking each
 * chunk's CRC, each block's length complement and the Adler sum before copying pixels.
 */
#include "render/screenshot.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include <GL/gl.h>

#include "level/readfile.h"
#include "level/safefile.h"

Image readBackBuffer(int w, int h) {
    Image img;
    img.width = w;
    img.height = h;
    img.rgb.resize((size_t)w * h * 3);
    std::vector<uint8_t> rows((size_t)w * h * 3);
    // Waits until all queued drawing has finished, so the read sees the complete frame.
    glFinish();
    // Read from the default read buffer, the one drawing goes to: under
    // sdl12-compat that is a framebuffer object, where GL_BACK is no name.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    // With the pack alignment of 1 set above, rows come tightly packed: at the default 4, a
    // 641-pixel row of 1923 bytes would be padded to 1924 and the flip below would drift.
    glReadPixels(0, 0, w, h, GL_RGB, GL_UNSIGNED_BYTE, rows.data());
    // GL counts rows from the bottom, pictures from the top.
    for (int y = 0; y < h; ++y)
        memcpy(&img.rgb[(size_t)y * w * 3], &rows[(size_t)(h - 1 - y) * w * 3], (size_t)w * 3);
    return img;
}

namespace {

uint32_t crcTable[256];
bool crcReady = false;

uint32_t crc32(const uint8_t* p, size_t n, uint32_t crc = 0) {
    // The table is filled on the first call; 0xEDB88320 is the reflected CRC-32 polynomial that
    // PNG uses.
    if (!crcReady) {
        for (uint32_t i = 0; i < 256; ++i) {
            uint32_t c = i;
            for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            crcTable[i] = c;
        }
        crcReady = true;
    }
    // Inverting before and after lets a previous result be passed as crc to continue a running
    // checksum.
    crc = ~crc;
    for (size_t i = 0; i < n; ++i) crc = crcTable[(crc ^ p[i]) & 0xFF] ^ (crc >> 8);
    return ~crc;
}

uint32_t adler32(const uint8_t* p, size_t n) {
    uint32_t a = 1, b = 0;
    for (size_t i = 0; i < n; ++i) {
        // 65521 is the largest prime below 65536; reducing at each byte keeps both sums from
        // overflowing.
        a = (a + p[i]) % 65521;
        b = (b + a) % 65521;
    }
    return (b << 16) | a;
}

void put32(std::vector<uint8_t>& out, uint32_t v) {
    out.push_back(v >> 24);
    out.push_back(v >> 16);
    out.push_back(v >> 8);
    out.push_back(v);
}

uint32_t get32(const uint8_t* p) {
    return ((uint32_t)p[0] << 24) | ((uint32_t)p[1] << 16) | ((uint32_t)p[2] << 8) | p[3];
}

void chunk(std::vector<uint8_t>& out, const char* type, const std::vector<uint8_t>& data) {
    put32(out, (uint32_t)data.size());
    size_t start = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data.begin(), data.end());
    // The CRC covers the type and data but not the length field, as PNG defines.
    put32(out, crc32(&out[start], out.size() - start));
}

const uint8_t SIGNATURE[8] = {137, 'P', 'N', 'G', 13, 10, 26, 10};

bool fail(std::string* error, const std::string& why) {
    if (error) *error = why;
    return false;
}

}  // namespace

bool writePng(const std::string& path, const Image& img, std::string* error) {
    if (img.width <= 0 || img.height <= 0 || img.rgb.size() != (size_t)img.width * img.height * 3)
        return fail(error, path + ": empty or inconsistent picture");

    // Scan lines, each led by filter type 0 (none).
    const size_t stride = (size_t)img.width * 3;
    std::vector<uint8_t> raw;
    raw.reserve((stride + 1) * img.height);
    for (int y = 0; y < img.height; ++y) {
        raw.push_back(0);
        raw.insert(raw.end(), img.rgb.begin() + y * stride, img.rgb.begin() + (y + 1) * stride);
    }

    // zlib stream of stored (uncompressed) deflate blocks.
    std::vector<uint8_t> z = {0x78, 0x01};
    // The two header bytes above ask for deflate with a 32K window; 0x7801 = 30721 = 31 × 991,
    // which passes zlib's divisible-by-31 check.
    size_t pos = 0;
    // Each stored block holds at most 65535 bytes: a byte whose low bit marks the last block, then
    // LEN and its complement NLEN, little-endian. A 640 x 480 picture gives (1920 + 1) x 480 =
    // 922080 bytes, so fifteen blocks, the last of 4590.
    do {
        size_t n = std::min<size_t>(65535, raw.size() - pos);
        bool last = pos + n == raw.size();
        z.push_back(last ? 1 : 0);
        z.push_back(n & 0xFF);
        z.push_back(n >> 8);
        z.push_back(~n & 0xFF);
        z.push_back((~n >> 8) & 0xFF);
        z.insert(z.end(), raw.begin() + pos, raw.begin() + pos + n);
        pos += n;
    } while (pos < raw.size());
    // zlib ends with the Adler-32 of the uncompressed data, big-endian.
    put32(z, adler32(raw.data(), raw.size()));

    std::vector<uint8_t> ihdr;
    put32(ihdr, img.width);
    put32(ihdr, img.height);
    ihdr.insert(ihdr.end(), {8, 2, 0, 0, 0});  // 8 bits, RGB, deflate, no filter, no interlace

    std::vector<uint8_t> file(SIGNATURE, SIGNATURE + 8);
    chunk(file, "IHDR", ihdr);
    chunk(file, "IDAT", z);
    chunk(file, "IEND", {});

    std::string why;
    if (!replaceFile(path, std::string(file.begin(), file.end()), why))
        return fail(error, path + ": cannot write: " + why);
    return true;
}

bool readPng(const std::string& path, Image& img, std::string* error) {
    std::string bytes, why;
    if (!readRegularFile(path, bytes, why)) return fail(error, path + ": cannot open: " + why);
    std::vector<uint8_t> file(bytes.begin(), bytes.end());

    if (file.size() < 8 || memcmp(file.data(), SIGNATURE, 8) != 0)
        return fail(error, path + ": not a PNG file");
    int w = 0, h = 0;
    std::vector<uint8_t> z;
    bool header = false, end = false;
    // Each chunk takes at least 12 bytes (length, type, CRC); the scan stops after IEND, and
    // chunks of other types are checked and then skipped.
    for (size_t p = 8; p + 12 <= file.size() && !end;) {
        uint32_t len = get32(&file[p]);
        // Comparing against the remaining bytes, rather than adding len to p, cannot overflow.
        if (len > file.size() - p - 12) return fail(error, path + ": truncated chunk");
        const uint8_t* type = &file[p + 4];
        const uint8_t* data = type + 4;
        if (crc32(type, len + 4) != get32(data + len)) return fail(error, path + ": bad chunk checksum");
        if (memcmp(type, "IHDR", 4) == 0) {
            if (len != 13) return fail(error, path + ": bad header");
            w = (int)get32(data);
            h = (int)get32(data + 4);
            // Bytes 8, 9 and 12 are bit depth, colour type (2 is RGB) and interlace; bytes 10 and
            // 11 are not checked.
            if (data[8] != 8 || data[9] != 2 || data[12] != 0)
                return fail(error, path + ": only 8-bit RGB pictures without interlace are read");
            header = true;
        } else if (memcmp(type, "IDAT", 4) == 0) {
            z.insert(z.end(), data, data + len);
        } else if (memcmp(type, "IEND", 4) == 0) {
            end = true;
        }
        p += 12 + len;
    }
    // Six bytes is the two-byte header plus the Adler sum.
    if (!header || !end || w <= 0 || h <= 0 || z.size() < 6) return fail(error, path + ": incomplete PNG");

    std::vector<uint8_t> raw;
    // The two zlib header bytes are skipped unchecked.
    size_t p = 2;
    for (bool last = false; !last;) {
        if (p + 5 > z.size()) return fail(error, path + ": truncated image data");
        uint8_t b = z[p];
        last = b & 1;
        // Bits 1 and 2 give the block type; only 0, stored, is read.
        if (((b >> 1) & 3) != 0) return fail(error, path + ": compressed image data is not read");
        size_t len = z[p + 1] | (z[p + 2] << 8);
        size_t nlen = z[p + 3] | (z[p + 4] << 8);
        // NLEN must be LEN with all sixteen bits flipped.
        if ((len ^ 0xFFFF) != nlen || p + 5 + len > z.size()) return fail(error, path + ": bad stored block");
        raw.insert(raw.end(), z.begin() + p + 5, z.begin() + p + 5 + len);
        p += 5 + len;
    }
    if (p + 4 > z.size() || get32(&z[p]) != adler32(raw.data(), raw.size()))
        return fail(error, path + ": bad image data checksum");

    const size_t stride = (size_t)w * 3;
    // Each row is one filter byte plus w × 3 pixel bytes, so the total must match exactly.
    if (raw.size() != (stride + 1) * h) return fail(error, path + ": image data of the wrong size");
    img.width = w;
    img.height = h;
    img.rgb.resize(stride * h);
    for (int y = 0; y < h; ++y) {
        if (raw[y * (stride + 1)] != 0) return fail(error, path + ": filtered scan lines are not read");
        memcpy(&img.rgb[y * stride], &raw[y * (stride + 1) + 1], stride);
    }
    return true;
}
