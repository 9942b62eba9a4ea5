// Level files from outside: any bytes are either refused with LevelFileError
// or loaded into a level that passes the game's checks. A loaded level must
// also survive being saved and loaded again unchanged (what the editor does).
#include <cstdio>
#include <cstdlib>
#include <string>

#include "fuzzdir.h"
#include "level/levelfile.h"
#include "level/readwrite.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::string in = fuzzDir() + "/in.dat";
    static const std::string once = fuzzDir() + "/once.dat";
    static const std::string twice = fuzzDir() + "/twice.dat";
    writeInput(in, data, size);

    LevelState l;
    try {
        readlevel(in.c_str(), l);
    } catch (const LevelFileError&) {
        return 0;  // refused: the expected outcome for almost every input
    }
    std::string fault = levelFault(l);
    if (!fault.empty()) {
        fprintf(stderr, "accepted a level the game cannot use: %s\n", fault.c_str());
        abort();
    }

    // Saved, loaded and saved again gives the same bytes.
    try {
        writelevel(once.c_str(), l);
        LevelState again;
        readlevel(once.c_str(), again);
        writelevel(twice.c_str(), again);
    } catch (const LevelFileError& e) {
        fprintf(stderr, "a loaded level does not round-trip: %s\n", e.what());
        abort();
    }
    if (readWhole(once) != readWhole(twice)) {
        fprintf(stderr, "a loaded level changes when saved and loaded again\n");
        abort();
    }
    return 0;
}
