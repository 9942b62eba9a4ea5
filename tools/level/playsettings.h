// The settings the level tool plays under. Without --config the settings are
// absent: levels play as the game was first made. With --config FILE (a
// settings/config.txt), the settings in it that change play are taken as the
// game takes them: wallslide.
#pragma once

#include <string>
#include <vector>

// Plays under the settings of the file at path. False, with why in error and
// nothing changed, when the file cannot be loaded.
bool playUnderSettings(const std::string& path, std::string& error);
// Plays with every setting absent.
void playWithoutSettings();
// Takes "--config FILE" out of args (anywhere among them) and plays under it;
// without it, with the settings absent. False, having said why on standard
// error, when the option has no file or the file cannot be loaded.
bool takeSettingsOption(std::vector<std::string>& args);
