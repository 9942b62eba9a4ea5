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
// Both report a failure on standard error and return false.
[[nodiscard]] bool renameFile(const std::string& from, const std::string& to);
[[nodiscard]] bool deleteDir(const std::string& path);
