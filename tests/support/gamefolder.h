// A throw-away game folder (the game's working directory) for tests.
#pragma once

#include <string>

// Lua text of a settings file setting all five keys.
std::string configText(int width = 640, int height = 480, bool fullscreen = false,
                       int maxdepth = 500, int maxrealdepth = 50);

// A fresh directory under the system's temp folder holding settings/config.txt,
// chapters/, custom/ and short placeholder audio (ogg/0.ogg .. ogg/37.ogg and
// wav/1.wav). It is removed, with everything in it, on destruction.
struct TempGameFolder {
    std::string root;

    // config: the text of settings/config.txt. audio: write the placeholder sounds.
    explicit TempGameFolder(const std::string& config = configText(), bool audio = true);
    ~TempGameFolder();
    TempGameFolder(const TempGameFolder&) = delete;
    TempGameFolder& operator=(const TempGameFolder&) = delete;

    // Absolute path of rel inside the folder.
    std::string path(const std::string& rel) const;
    bool exists(const std::string& rel) const;
    // Writes text to rel, creating parent directories.
    void writeFile(const std::string& rel, const std::string& text) const;
    std::string readFile(const std::string& rel) const;
    // Copies the file at the absolute path from to rel, creating parent directories.
    void copyFile(const std::string& from, const std::string& rel) const;
    // Removes rel (a file or a whole directory); no error when it is missing.
    void remove(const std::string& rel) const;
    // Creates chapters/<name> (or custom/<name>) and returns its relative path.
    std::string addChapter(const std::string& name, bool custom = false) const;
};

// Changes the working directory for the life of the object (for in-process
// tests of code that addresses files relative to it).
struct ScopedChdir {
    std::string old;
    explicit ScopedChdir(const std::string& dir);
    ~ScopedChdir();
    ScopedChdir(const ScopedChdir&) = delete;
    ScopedChdir& operator=(const ScopedChdir&) = delete;
};
