// Level files written by hand, token by token, the way the archive lays them
// out (for fixtures of every record version), small levels built in code, and
// a runner for the lumenfold-level tool.
//
//   LevelState l = fixtures::storedLevel(3);            // 3 rooms, blank-level values
//   fixtures::FileVersions old;  old.levelState = 0;     // 80 rooms one by one
//   std::string text = fixtures::levelFileText(l, old);  // "22 serialization::archive 5 0 0 ..."
//   fixtures::ToolRun run = fixtures::runLevelTool({"check", path});
#pragma once

#include <string>
#include <vector>

#include "level/levelstructs.h"

namespace fixtures {

// A float as a library-version-5 level file shows it: 8 significant digits in
// the shortest form ("0.2", "0.60000002", "1", "0").
std::string shortFloat(float f);

// Builds a level file's text one token at a time.
struct Tokens {
    std::string text;

    Tokens& raw(const std::string& token);  // any token as given
    Tokens& i(long long v);
    Tokens& f(float v);  // in shortFloat form
    Tokens& b(bool v);
    Tokens& str(const std::string& s);  // length, one space, the bytes
    // The whole file: the tokens and the closing newline.
    std::string file() const { return text + "\n"; }
};

// Record versions (and the archive library version) of a hand-written file.
struct FileVersions {
    int library = 5;
    int levelState = 1;   // 0: exactly 80 rooms one after the other
    int levelParams = 2;  // 0: no music; 1: an extra bool before music
    int room = 2;         // 0 and 1: 8 edges
    int entityData = 1;   // 0: exactly 80 entities one after the other
    bool droppedBool = true;  // the extra bool of LevelParams version 1
};

// The stored fields of l as a level file of the given versions. Version-0
// layouts store the first 80 rooms / entities (zero records where l has fewer).
std::string levelFileText(const LevelState& l, const FileVersions& v = FileVersions());

// A level whose stored fields hold the blank level's values (as blankLevel
// sets them) with `rooms` zeroed rooms and entities; no GL needed.
LevelState storedLevel(int rooms);

// Glues edge j of room r and edge k of room s, both ends.
void gluePortal(LevelState& l, int r, int j, int s, int k, bool even = true, bool opaque = false);

// True when every stored field of a and b is equal (floats bit for bit as
// values); *why names the first difference.
bool sameStoredFields(const LevelState& a, const LevelState& b, std::string* why = nullptr);

// Splits a level file's text at single spaces and the final newline (the
// prelude text must hold no space for the tokens to line up).
std::vector<std::string> splitTokens(const std::string& fileText);

std::string readWholeFile(const std::string& path);
void writeWholeFile(const std::string& path, const std::string& text);

// Runs the built lumenfold-level with args; status is the exit status (-1 when
// it did not run or ended by a signal).
struct ToolRun {
    int status = -1;
    std::string out, err;
};
ToolRun runLevelTool(const std::vector<std::string>& args);

}  // namespace fixtures
