// The save file from outside: any bytes either load as progress or are set
// aside as damaged with a message; loaded progress saves and loads back the
// same, and the first level is always playable.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include <sys/stat.h>
#include <unistd.h>

#include "fuzzdir.h"
#include "progress/savegame.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // The save file lives at settings/savedata.bin under the working directory.
    static bool ready = [] {
        if (chdir(fuzzDir().c_str()) != 0 || mkdir("settings", 0755) != 0) abort();
        return true;
    }();
    (void)ready;
    unlink("settings/savedata.bin.damaged");
    writeInput("settings/savedata.bin", data, size);

    loadsavedata();
    if (!savedata.canplay[0][0]) abort();
    struct stat st;
    bool setAside = stat("settings/savedata.bin.damaged", &st) == 0;
    bool kept = stat("settings/savedata.bin", &st) == 0;
    if (setAside == kept) {
        fprintf(stderr, "a save file must be either kept or set aside\n");
        abort();
    }
    if (setAside) {
        // Damaged progress starts from nothing.
        for (auto& row : savedata.completed)
            for (bool f : row)
                if (f) abort();
        return 0;
    }

    SaveData loaded = savedata;
    savesavedata();
    loadsavedata();
    if (memcmp(loaded.completed, savedata.completed, sizeof loaded.completed) != 0 ||
        memcmp(loaded.canplay, savedata.canplay, sizeof loaded.canplay) != 0) {
        fprintf(stderr, "progress changes when saved and loaded again\n");
        abort();
    }
    return 0;
}
