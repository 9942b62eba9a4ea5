// Chapter names typed by the player become folder names under custom/. A name
// the rules accept must name exactly one new folder directly inside custom/;
// nothing they accept may reach outside it.
#include <cstdio>
#include <cstdlib>
#include <string>

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include "editor/chaptername.h"
#include "fuzzdir.h"

static int entriesIn(const std::string& dir) {
    DIR* d = opendir(dir.c_str());
    if (!d) return -1;
    int n = 0;
    while (dirent* e = readdir(d))
        if (std::string(e->d_name) != "." && std::string(e->d_name) != "..") ++n;
    closedir(d);
    return n;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::string custom = [] {
        std::string c = fuzzDir() + "/custom";
        if (mkdir(c.c_str(), 0755) != 0) abort();
        return c;
    }();
    const std::string name(reinterpret_cast<const char*>(data), size);
    if (!validChapterName(name)) return 0;

    // Names that reach anywhere but one level down are never accepted.
    if (name.find('/') != std::string::npos || name.find('\0') != std::string::npos ||
        name == "." || name == "..") {
        fprintf(stderr, "accepted a name that is not one folder name\n");
        abort();
    }
    const std::string path = custom + "/" + name;
    if (mkdir(path.c_str(), 0755) != 0) return 0;  // too long for the file system, say
    struct stat st;
    bool made = stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
    int entries = entriesIn(custom);
    int inRoot = entriesIn(fuzzDir());
    rmdir(path.c_str());
    if (!made || entries != 1 || inRoot != 1) {
        fprintf(stderr, "the accepted name made something other than one folder in custom/\n");
        abort();
    }
    return 0;
}
