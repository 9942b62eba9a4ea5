// Level sources: a level described in Lua, compiled into the global level
// through the editor's own structural edits.
#pragma once

#include <string>

// Runs the shared helpers (common.lua in the folder above the source's), the
// chapter's settings (chapter.lua beside the source), each if present, and then the source in a fresh Lua state, starting from a blank level.
// On success the global level holds the compiled level with its room and
// entity tables cut to the rooms made. On failure returns false and sets error
// to one line naming the file and the fault.
// flags, when given, receives what the source says about the level beyond
// the level itself.
struct SourceFlags {
    bool intro = false;  // intro = true: the chapter's introductory walk, won by holding Up
};
bool compileLevelSource(const std::string& path, std::string& error, SourceFlags* flags = nullptr);

// Characters the stroke font draws, plus the space.
bool isDrawableText(const std::string& s);
