// Chapter directories under chapters/ and custom/.
#pragma once

#include <string>
#include <vector>

struct EpisodeDat {
    std::string name;
    int levelCount = 0;
};

extern std::vector<EpisodeDat> episodeList;
extern std::vector<EpisodeDat> customEpisodeList;

void getEpisodeData();
bool compare_nocase(const EpisodeDat& a, const EpisodeDat& b);
// Each reports a failure (notice line and standard error) and returns false.
[[nodiscard]] bool renameFile(const std::string& from, const std::string& to);
// Removes one file, link or empty folder; never what a folder holds. A path
// that is not there is not an error.
[[nodiscard]] bool removeEntry(const std::string& path);
// Removes the folder when nothing is left in it; a folder that still holds
// something (or is not there) is left as it is, and that is not an error.
[[nodiscard]] bool removeFolderIfEmpty(const std::string& path);
