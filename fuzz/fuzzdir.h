// A private working folder for one fuzzing process, on a memory file system
// when there is one, so that writing each input to disk stays cheap.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// Creates the folder once and returns its path (no trailing slash).
const std::string& fuzzDir();

// Writes size bytes to path, replacing it; aborts if that fails, since the run
// would be testing nothing.
void writeInput(const std::string& path, const uint8_t* data, size_t size);

// The whole content of path, or "" when it cannot be read.
std::string readWhole(const std::string& path);
