// The folder the game runs in. Every file is addressed relative to it:
// settings/ (the configuration and the save file), custom/ (the player's
// chapters), and chapters/, routes/, ogg/ and wav/ (what the game ships).
//
// Run from the source tree or with LUMENFOLD_DATA, that folder holds
// everything. An installed game reads what it ships from the system's share
// folder and keeps what the player changes in a folder of their own, where
// the shipped folders are reached through links made on start.
#pragma once

#include <string>

// $XDG_DATA_HOME/lumenfold, else $HOME/.local/share/lumenfold (the home from
// the password database when HOME is unset). Empty when neither is known.
std::string playerFolderPath();

// Makes dir a game folder whose shipped parts come from share:
//  - creates dir, dir/settings and dir/custom when missing;
//  - with copyConfig, copies share/settings/config.txt to dir/settings when
//    dir has none (a config the player has is never replaced);
//  - makes dir/chapters, dir/routes, dir/ogg and dir/wav links to share's
//    folders (a link to somewhere else, left by a copy of the game installed
//    elsewhere, is pointed at share; anything else of that name is the
//    player's and kept).
// Everything already in dir stays as it is. Problems are reported on stderr,
// naming the folder.
//
// usable: dir is a folder the game can run in, reading what is there (the
// player's settings, progress and chapters), even when something in it cannot
// be written; problem: why nothing may be written there ("" when all is
// well). True only when both hold. When dir is not usable the caller plays
// from share itself, without saving.
struct PreparedFolder {
    bool usable = false;
    std::string problem;
    explicit operator bool() const { return usable && problem.empty(); }
};
PreparedFolder preparePlayerFolder(const std::string& dir, const std::string& share, bool copyConfig);

// Removes the temporary files a killed save left in the folders the game
// writes under dir (settings/ and each chapter of custom/).
void removeStaleTemporariesIn(const std::string& dir);
