// Shared set-up of the editor tests: a temporary game folder with custom
// chapters whose level k holds the text "level k", and key events handed to
// the game's own routines.
#pragma once

#include <string>

#include <SDL/SDL.h>
#include <gtest/gtest.h>

#include "editor/chapterscreens.h"
#include "editor/editor.h"
#include "gameplay/lifecycle.h"
#include "level/readwrite.h"
#include "progress/filesys.h"
#include "shell/playstate.h"
#include "progress/titlestate.h"
#include "support/scripted.h"

// Key events handed to the chapter screens, as the title loop does.
inline void screenKeyUp(int sym) {
    event = keyEvent(sym, false);
    editScreensKeyUp();
}
inline void screenKeyDown(int sym, int unicode = 0) {
    event = keyEvent(sym, true, unicode);
    editScreensKeyDown();
}
// Types a chapter name; capitals arrive with their own key symbol lower-cased.
inline void typeName(const std::string& s) {
    for (char c : s) screenKeyDown(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : (unsigned char)c, (unsigned char)c);
}

// Key events handed to the level's key routine, as the level loop does.
inline void press(int sym, int unicode = 0) {
    event = keyEvent(sym, true, unicode);
    levelinput();
}
inline void release(int sym) {
    event = keyEvent(sym, false);
    levelinput();
}
// A typed character: its key symbol and its Unicode value.
inline void typeChar(char c) { press((unsigned char)c, (unsigned char)c); }
inline void space() { press(SDLK_SPACE, ' '); }

class EditorTest : public PlayTest {
protected:
    EditorTest() {
        editor.page = FileMenu;
        editor.selection = 0;
        tso = 0;
        saveasmode = false;
        ignorenextspaceup = false;
        resetlistbounds = false;
        enteringname.clear();
    }

    // custom/<name>/0.dat .. (count-1).dat, two rooms each, texts "level k".
    void makeChapter(const std::string& name, int count) {
        for (int k = 0; k < count; ++k) folder.writeLevel(name, k, levelWithText("level " + std::to_string(k)));
        getEpisodeData();
    }
    static LevelState levelWithText(const std::string& text) {
        LevelState l = makeLevel({0, 0});
        l.text = text;
        return l;
    }
    // Opens level k of a custom chapter in the editor, as the chapter screens do.
    void openForEditing(const std::string& name, int count, int k) {
        editorenabled = true;
        ASSERT_TRUE(play.startChapter(name, count, k));
        ASSERT_TRUE(editmode);
    }
    // Text of a level file, or "(missing)".
    static std::string textOf(const std::string& path) {
        LevelState l;
        try {
            readlevel(path.c_str(), l);
        } catch (const LevelFileError&) {
            return "(missing)";
        }
        return l.text;
    }
    static void fileExists(const std::string&) {}
};
