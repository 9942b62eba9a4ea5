#include "progress/filesys.h"

std::vector<EpisodeDat> episodeList;
std::vector<EpisodeDat> customEpisodeList;

// TODO(progress)
void getEpisodeData() {}
bool compare_nocase(const EpisodeDat&, const EpisodeDat&) { return false; }
bool renameFile(const std::string&, const std::string&) { return false; }
bool deleteDir(const std::string&) { return false; }
