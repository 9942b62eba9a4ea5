/*
 * Creates one temporary folder per process, under /dev/shm when that is a directory and otherwise
 * under /tmp, and removes it at normal exit. Inputs are written into it as files and read back
 * whole for byte comparison.
 */
#include "fuzzdir.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <sys/stat.h>
#include <unistd.h>

const std::string& fuzzDir() {
    // Never destroyed: the exit handler below still needs it.
    static const std::string& dir = *new std::string([] {
        struct stat st;
        std::string base = stat("/dev/shm", &st) == 0 && S_ISDIR(st.st_mode) ? "/dev/shm" : "/tmp";
        std::string tmpl = base + "/lumenfold-fuzz-XXXXXX";
        if (!mkdtemp(&tmpl[0])) {
            perror("mkdtemp");
            abort();
        }
        // Removed when the run ends normally (a crash leaves it for a look).
        std::atexit([] {
            std::error_code ec;
            std::filesystem::remove_all(fuzzDir(), ec);
        });
        return tmpl;
    }());
    return dir;
}

void writeInput(const std::string& path, const uint8_t* data, size_t size) {
    FILE* f = fopen(path.c_str(), "wb");
    // A zero-size input skips fwrite and leaves an empty file; a failed open, a short write or a
    // failed close aborts.
    if (!f || (size && fwrite(data, 1, size, f) != size) || fclose(f) != 0) {
        perror(path.c_str());
        abort();
    }
}

std::string readWhole(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}
