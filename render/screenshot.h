// Pictures of what was drawn: reading the back buffer and PNG files.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// 8-bit RGB pixels, rows from the top of the picture down.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgb;  // width * height * 3

    const uint8_t* at(int x, int y) const { return &rgb[((size_t)y * width + x) * 3]; }
};

// Reads the whole w x h back buffer (call after drawing, before the swap).
Image readBackBuffer(int w, int h);

// Writes an RGB PNG (uncompressed deflate blocks), replacing path whole
// (replaceFile). On failure returns false with a one-line reason in *error and
// leaves any old file intact.
bool writePng(const std::string& path, const Image& img, std::string* error = nullptr);
// Reads a PNG as writePng writes it (8-bit RGB, stored deflate blocks, no
// filtering). Returns false, with a reason in *error, for anything else.
bool readPng(const std::string& path, Image& img, std::string* error = nullptr);
