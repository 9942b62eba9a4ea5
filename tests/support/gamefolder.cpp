/*
 * Builds throw-away game folders under /tmp: the constructor writes settings/config.txt, makes
 * chapters/ and custom/, and can copy in placeholder sounds. The sounds are encoded once per
 * process into a cache folder made on the first call to audioCache() and removed at exit, so each
 * folder only copies files. Helpers read, write, copy and remove paths relative to root, creating
 * parent directories where they write; ScopedChdir restores the previous working directory on
 * destruction.
 */
#include "support/gamefolder.h"

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <vector>

#include <unistd.h>

#include <filesystem>

#include "tools/audio/oggwrite.h"

namespace fs = std::filesystem;

namespace {

constexpr int kTracks = 38;  // ogg/0.ogg (title) .. ogg/37.ogg
constexpr int kRate = 22050;

std::vector<float> quietTone(float hz, float seconds) {
    // Sample count is kRate * seconds, so 0.5 s gives 11025 samples.
    std::vector<float> s((size_t)(kRate * seconds));
    for (size_t i = 0; i < s.size(); ++i)
        s[i] = 0.1f * std::sin(2.0f * 3.14159265f * hz * (float)i / kRate);
    return s;
}

// The placeholder sounds are made once per test process and copied into each folder.
struct AudioCache {
    std::string dir;
    AudioCache() {
        char tmpl[] = "/tmp/lumenfold-audio-XXXXXX";
        if (!mkdtemp(tmpl)) throw std::runtime_error("cannot create audio cache dir");
        dir = tmpl;
        for (int n = 0; n < kTracks; ++n) {
            // Each track has its own pitch, 220 + 10n Hz: track 0 at 220 Hz, track 37 at 590 Hz.
            if (!writeOggVorbis(dir + "/" + std::to_string(n) + ".ogg",
                                quietTone(220.0f + 10.0f * n, 0.5f), kRate))
                throw std::runtime_error("cannot write placeholder ogg");
        }
        if (!writeWav(dir + "/1.wav", quietTone(880.0f, 0.1f), kRate))
            throw std::runtime_error("cannot write placeholder wav");
    }
    ~AudioCache() {
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
};

const AudioCache& audioCache() {
    // Built on the first call that asks for audio and destroyed at process exit. If construction
    // throws, the exception leaves the TempGameFolder constructor and the next call tries again.
    static AudioCache cache;
    return cache;
}

}  // namespace

std::string configText(int width, int height, bool fullscreen, int maxdepth, int maxrealdepth) {
    std::ostringstream o;
    o << "screenwidth = " << width << "\n"
      << "screenheight = " << height << "\n"
      << "fullscreen = " << (fullscreen ? "true" : "false") << "\n"
      << "maxdepth = " << maxdepth << "\n"
      << "maxrealdepth = " << maxrealdepth << "\n";
    return o.str();
}

TempGameFolder::TempGameFolder(const std::string& config, bool audio) {
    char tmpl[] = "/tmp/lumenfold-game-XXXXXX";
    if (!mkdtemp(tmpl)) throw std::runtime_error("cannot create temp game folder");
    root = tmpl;
    fs::create_directories(path("chapters"));
    fs::create_directories(path("custom"));
    writeFile("settings/config.txt", config);
    if (audio) {
        const AudioCache& cache = audioCache();
        fs::create_directories(path("ogg"));
        fs::create_directories(path("wav"));
        for (int n = 0; n < kTracks; ++n) {
            std::string name = std::to_string(n) + ".ogg";
            // Copies without overwrite, which is enough since the ogg folder was just created.
            fs::copy_file(cache.dir + "/" + name, path("ogg/" + name));
        }
        fs::copy_file(cache.dir + "/1.wav", path("wav/1.wav"));
    }
}

TempGameFolder::~TempGameFolder() {
    std::error_code ec;
    // The error_code form of remove_all keeps the destructor from throwing.
    fs::remove_all(root, ec);
}

std::string TempGameFolder::path(const std::string& rel) const { return root + "/" + rel; }

bool TempGameFolder::exists(const std::string& rel) const { return fs::exists(path(rel)); }

void TempGameFolder::writeFile(const std::string& rel, const std::string& text) const {
    fs::path p = path(rel);
    fs::create_directories(p.parent_path());
    std::ofstream f(p, std::ios::binary | std::ios::trunc);
    f << text;
    // The stream is checked after writing, so a failed open or write is reported.
    if (!f) throw std::runtime_error("cannot write " + p.string());
}

std::string TempGameFolder::readFile(const std::string& rel) const {
    std::ifstream f(path(rel), std::ios::binary);
    std::ostringstream o;
    o << f.rdbuf();
    return o.str();
}

void TempGameFolder::copyFile(const std::string& from, const std::string& rel) const {
    fs::path p = path(rel);
    fs::create_directories(p.parent_path());
    // overwrite_existing lets a test replace a file the constructor already wrote.
    fs::copy_file(from, p, fs::copy_options::overwrite_existing);
}

void TempGameFolder::remove(const std::string& rel) const {
    std::error_code ec;
    fs::remove_all(path(rel), ec);
}

std::string TempGameFolder::addChapter(const std::string& name, bool custom) const {
    std::string rel = std::string(custom ? "custom/" : "chapters/") + name;
    fs::create_directories(path(rel));
    return rel;
}

ScopedChdir::ScopedChdir(const std::string& dir) {
    old = fs::current_path().string();
    // The old directory is saved first; when chdir fails the constructor throws and the directory
    // is unchanged.
    if (chdir(dir.c_str()) != 0) throw std::runtime_error("cannot enter " + dir);
}

ScopedChdir::~ScopedChdir() {
    // A destructor cannot report the failure by throwing; aborting keeps later tests from running
    // in the wrong directory.
    if (chdir(old.c_str()) != 0) std::abort();
}
