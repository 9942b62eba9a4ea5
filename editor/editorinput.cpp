// The editor's keys: routing of key events in play, the page actions, and the
// file operations of the file page.
#include <cctype>
#include <cstdio>

#include <GL/gl.h>
#include <SDL/SDL.h>

#include "editor/editor.h"
#include "editor/editorfiles.h"
#include "level/tracks.h"
#include "level/entitytypes.h"
#include "level/objective.h"
#include "gameplay/lifecycle.h"
#include "render/levelprep.h"
#include "level/scales.h"
#include "level/readwrite.h"
#include "progress/filesys.h"
#include "progress/screens.h"
#include "level/shapes.h"
#include "shell/audio.h"
#include "shell/notice.h"
#include "shell/playstate.h"
#include "progress/titlestate.h"

namespace {

int pageRowCount(const EditorState& e);

void stepRow(EditorState& e, char key) {
    int n = pageRowCount(e);
    if (n <= 0) {
        // nothing to choose from: keep the band on the first row
        e.selection = 0;
        return;
    }
    if (e.selection < 0) e.selection = 0;
    if (key == '[') e.selection = (e.selection + n - 1) % n;
    else e.selection = (e.selection + 1) % n;
}

int objectiveRows(const LevelParams& p) {
    switch (objectiveOf(p)) {
    case ObjExplore: return 4;
    case ObjVisit: return 5;
    case ObjMirror:
    case ObjTimer: return 2;
    default: return 1;
    }
}

int entityRows(int type) {
    switch (type) {
    case Doctor: case Mover: case Sentry: case TableSen: case BigMover: case BigDoctor: return 2;
    case Empty: case EndTable: case EndFlower: case Table: case Bedroom: case Bedroom2: case Bathroom:
        return 1;
    case ParityChaser: case Laser: return 3;
    default: return 0;  // 13 and unknown types
    }
}

Entity& currentEntity() { return level.entityData.entities[level.player.room]; }

int pageRowCount(const EditorState& e) {
    switch (e.page) {
    case FileMenu: return 5;
    case ColourChart: return 10;
    case LevelObjectives: return objectiveRows(level.params);
    case EntityChooser: return entityRows(currentEntity().type);
    case OtherMode: return 2;
    default: return 0;
    }
}

Portal currentPortal(const EditorState& e) { return Portal{level.player.room, e.currentEdge}; }

int currentEdgeCount() { return shapesize[level.rooms[level.player.room].shape]; }

// z and c step the selected edge; a mirrored view swaps their directions.
void stepEdge(EditorState& e, char key) {
    int m = currentEdgeCount();
    bool forward = (key == 'c') == level.player.parity;
    e.currentEdge = forward ? (e.currentEdge + 1) % m : (e.currentEdge + m - 1) % m;
}

void toggleEdgeOpaque(EditorState& e) {
    Room& r = level.rooms[level.player.room];
    r.edgeOpaque[e.currentEdge] = !r.edgeOpaque[e.currentEdge];
}

// Leaves the level loop for the chapter screens in sub-state t.
void leaveForScreens(int t) {
    tso = t;
    wantquit = true;
    gamestate = GS_TITLE;
    ignorenextspaceup = true;
}

int customLevelCount(const std::string& chapter) {
    int c = findCustomChapter(chapter);
    return c >= 0 ? customEpisodeList[c].levelCount : 0;
}

// Deletes the level's own file and closes the gap after it. The chapter's
// folder goes only once nothing at all is left in it: the author's other files
// (notes, drafts) are never removed, and nothing is removed recursively.
void deleteCurrentLevel(EditorState& e) {
    playsound(0);
    e.confirmDelete = false;
    // The chapter as it is on disk now: levels may have been added to it
    // since this one was opened.
    getEpisodeData();
    if (findCustomChapter(curchapter) < 0) {
        postNotice("cannot delete: the chapter " + curchapter + " is no longer there");
        return;
    }
    const int count = customLevelCount(curchapter);
    const std::string folder = "custom/" + curchapter;
    bool ok = count <= 1 ? removeEntry(customLevelPath(curchapter, curlevel)) && removeFolderIfEmpty(folder)
                         : deleteLevelFile(curchapter, curlevel, count);
    getEpisodeData();
    episodecount = customLevelCount(curchapter);
    // On failure the editor stays, with the level in memory; the chapter has
    // whatever the file operations left, as the re-read list says.
    if (!ok) return;
    if (count <= 1 && findCustomChapter(curchapter) >= 0)
        postNotice("the folder " + folder + " stays: it holds files other than levels");
    resetlistbounds = true;
    enteringname.clear();
    if (customEpisodeList.empty()) {
        leaveForScreens(9);
        return;
    }
    curtitleselection2 = 0;
    curtitleselection3 = 0;
    leaveForScreens(5);
}

// What a second press of a key that would drop unsaved edits is waiting for
// (editorsafety).
enum class DropKey { None, Leave, Previous, Next, Blank };
DropKey armedDrop = DropKey::None;

// True when the key may act now: always without editorsafety or without
// unsaved edits; otherwise on its second press in a row.
bool mayDropEdits(DropKey k) {
    if (!EDITORSAFETY || !editor.history.unsaved() || armedDrop == k) {
        armedDrop = DropKey::None;
        return true;
    }
    armedDrop = k;
    postNotice("unsaved changes: press again to drop them");
    return false;
}

void fileMenuKey(EditorState& e, char key) {
    if (key == '[' || key == ']') {
        stepRow(e, key);
        if (e.selection == 4) e.confirmDelete = false;
        return;
    }
    if (key != ' ') return;
    switch (e.selection) {
    case 0:
        playsound(0);
        if (!initlevel()) {
            // The file cannot be used (the loader said why): editing goes on
            // with the level in memory, still tied to its own file.
        }
        break;
    case 1:
        playsound(0);
        // On failure (said on the notice line) the level stays in memory to try again.
        if (writeLevelFile(customLevelPath(curchapter, curlevel), level)) e.history.markSaved();
        break;
    case 2:
        wantquit = true;
        playsound(0);
        curtitleselection2old = curtitleselection2;
        gamestate = GS_TITLE;
        tso = TS_EDITLEVELS;
        saveasmode = true;
        curtitleselection3old = curtitleselection3;
        ignorenextspaceup = true;
        break;
    case 3:
        if (!mayDropEdits(DropKey::Blank)) break;
        playsound(0);
        blankLevel(level);
        e.clearMark();
        break;
    case 4:
        if (!e.confirmDelete) e.confirmDelete = true;
        else deleteCurrentLevel(e);
        break;
    }
}

// Adds d to a colour component in double precision, kept within 0 and 1.
void nudge(float& c, double d) {
    double v = (double)c + d;
    if (v > 1) v = 1;
    if (v < 0) v = 0;
    c = (float)v;
}

void colourChartKey(EditorState& e, char key) {
    if (key == '[' || key == ']') {
        stepRow(e, key);
        return;
    }
    ColourScheme& cs = level.colours;
    if (e.selection >= 0 && e.selection <= 5) {
        float* colours[6] = {cs.outline, cs.unreachedOdd, cs.unreachedEven,
                             cs.visitedOdd, cs.visitedEven, cs.background};
        float* c = colours[e.selection];
        switch (key) {
        case 'q': nudge(c[0], 0.1); break;
        case 'a': nudge(c[0], -0.1); break;
        case 'w': nudge(c[1], 0.1); break;
        case 's': nudge(c[1], -0.1); break;
        case 'e': nudge(c[2], 0.1); break;
        case 'd': nudge(c[2], -0.1); break;
        default: return;
        }
        if (e.selection == 5) glClearColor(cs.background[0], cs.background[1], cs.background[2], 1);
        return;
    }
    if (key != ' ') return;
    switch (e.selection) {
    case 6: cs.edgeTransparency = !cs.edgeTransparency; break;
    case 7: cs.roomTransparency = !cs.roomTransparency; break;
    case 8: cs.entityTransparency = !cs.entityTransparency; break;
    case 9: cs.hideReflections = !cs.hideReflections; break;
    }
}

void nextObjective(LevelParams& p) {
    if (p.explore) {
        p.explore = false;
        p.goalOrient = -1;
        p.goalScale = -1;
        p.objectiveArg = 0;
        p.visit = true;
    } else if (p.visit) {
        p.visit = false;
        p.mirror = true;
        p.objectiveArg = 0;
    } else if (p.mirror) {
        p.mirror = false;
        p.timer = true;
    } else if (p.timer) {
        p.timer = false;
    } else if (p.goalRoom != 0) {
        p.goalRoom = 0;
        p.explore = true;
    } else {
        p.goalRoom = -1;
    }
}

void objectivesKey(EditorState& e, char key) {
    if (key == '[' || key == ']') {
        stepRow(e, key);
        return;
    }
    LevelParams& p = level.params;
    if (e.selection == 0) {
        if (key == ' ') nextObjective(p);
        return;
    }
    switch (objectiveOf(p)) {
    case ObjExplore:
        if (e.selection == 1) {
            if (key == 'q' && p.exploreCount > 0) --p.exploreCount;
            if (key == 'e') ++p.exploreCount;
        } else if (key == ' ' && (e.selection == 2 || e.selection == 3)) {
            if (e.selection == 2) p.exploreOrient = !p.exploreOrient;
            else p.exploreScale = !p.exploreScale;
            p.exploreBoth = p.exploreOrient && p.exploreScale;
        }
        break;
    case ObjVisit:
        if (e.selection == 1) {
            if (key == ' ') p.goalRoom = level.player.room;
            // any key refreshes the required orientation and size that are on
            if (p.goalOrient >= 0) p.goalOrient = level.player.parity ? 1 : 0;
            if (p.goalScale >= 0) p.goalScale = getscalevisit(level.player.scale);
        } else if (key == ' ') {
            if (e.selection == 2)
                p.goalOrient = p.goalOrient < 0 ? (level.player.parity ? 1 : 0) : -1;
            else if (e.selection == 3)
                p.goalScale = p.goalScale < 0 ? getscalevisit(level.player.scale) : -1;
            else if (e.selection == 4)
                p.objectiveArg = p.objectiveArg == 0 ? 1 : (p.objectiveArg > 0 ? -1 : 0);
        }
        break;
    case ObjMirror:
        if (e.selection == 1 && key == ' ') p.objectiveArg = p.objectiveArg != 5 ? 5 : 0;
        break;
    case ObjTimer:
        if (e.selection == 1) {
            if (key == 'q') p.objectiveArg = p.objectiveArg - 20 < 0 ? 0 : p.objectiveArg - 20;
            if (key == 'e') p.objectiveArg += 20;
        }
        break;
    default:
        break;
    }
}

void nextEntityType(Entity& en) {
    en.x = en.y = en.x2 = en.y2 = en.angle = en.spare = 0;
    switch (en.type) {
    case Empty: en.type = Doctor; en.speed = 0.02f; break;
    case Doctor: en.type = Mover; en.speed = 0.02f; break;
    case Mover: en.type = Sentry; en.speed = 0.1f; break;
    case Sentry: en.type = ParityChaser; en.speed = 0.02f; break;
    case ParityChaser: en.type = Laser; en.speed = 0.02f; en.angle = level.player.angle; break;
    case Laser: case EndTable: case EndFlower: case Table: case Bedroom: case Bedroom2: en.type += 1; break;
    case Bathroom: en.type = TableSen; en.speed = 0.1f; break;
    case TableSen: en.type = BigMover; en.speed = 0.02f; break;
    case BigMover: en.type = BigDoctor; en.speed = 0.02f; break;
    case BigDoctor: en.type = Empty; break;
    default: break;  // 13 and unknown types keep their type
    }
}


void entityKey(EditorState& e, char key) {
    if (key == '[' || key == ']') {
        stepRow(e, key);
        return;
    }
    Entity& en = currentEntity();
    if (e.selection == 0) {
        if (key == ' ') nextEntityType(en);
        return;
    }
    if (e.selection >= entityRows(en.type)) return;
    if (e.selection == 1) {
        if (en.type == Sentry) {
            if (key == 'q') en.speed = (float)((double)en.speed - 0.05);
            if (key == 'e') en.speed = (float)((double)en.speed + 0.05);
        } else if (isChaserType(en.type)) {
            if (key == 'q') {
                double v = (double)en.speed * 0.9;
                en.speed = v < 0.02 ? 0.0f : (float)v;
            }
            if (key == 'e') en.speed = (double)en.speed >= 0.01 ? (float)((double)en.speed * 1.1) : 0.02f;
        }
        return;
    }
    if (e.selection == 2 && en.type == ParityChaser) {
        if (key == 'q') en.x2 = en.x2 > 10 ? 2.5f : (en.x2 <= 5 ? 7.5f : 12.5f);
        if (key == 'e' || key == ' ') en.x2 = en.x2 > 10 ? 7.5f : (en.x2 <= 5 ? 12.5f : 2.5f);
    } else if (e.selection == 2 && en.type == Laser) {
        if (key == 'q') en.angle = (float)((double)en.angle - 0.1);
        if (key == 'e') en.angle = (float)((double)en.angle + 0.1);
    }
}

void roomAdderKey(EditorState& e, char key) {
    switch (key) {
    case 'q': e.newRoomShape = (e.newRoomShape + 31) % 32; e.newRoomEdge = 0; break;
    case 'e': e.newRoomShape = (e.newRoomShape + 1) % 32; e.newRoomEdge = 0; break;
    case 'a': {
        int n = shapesize[e.newRoomShape];
        e.newRoomEdge = (e.newRoomEdge + n - 1) % n;
        break;
    }
    case 'd': e.newRoomEdge = (e.newRoomEdge + 1) % shapesize[e.newRoomShape]; break;
    case 'z': case 'c': stepEdge(e, key); break;
    case ' ':
        e.addRoom(currentPortal(e), e.newRoomShape, e.newRoomEdge, e.evenPortal, e.opaquePortal);
        break;
    case 'r': e.removePortal(currentPortal(e)); break;
    case 'f': e.evenPortal = !e.evenPortal; break;
    case 'v': e.opaquePortal = !e.opaquePortal; break;
    case 't': toggleEdgeOpaque(e); break;
    }
}

void portalModeKey(EditorState& e, char key) {
    switch (key) {
    case 'z': case 'c': stepEdge(e, key); break;
    case 'x': e.markedPortal = currentPortal(e); break;
    case ' ': e.addPortal(currentPortal(e), e.markedPortal, e.evenPortal, e.opaquePortal); break;
    case 'r': e.removePortal(currentPortal(e)); break;
    case 'f': e.evenPortal = !e.evenPortal; break;
    case 'v': e.opaquePortal = !e.opaquePortal; break;
    case 't': toggleEdgeOpaque(e); break;
    }
}

void otherModeKey(EditorState& e, char key) {
    if (key == '[' || key == ']') {
        e.selection = e.selection == 0 ? 1 : 0;
        return;
    }
    if (e.selection == 0) {
        if (key == 'q') level.player.scale = (float)((double)level.player.scale * 1.1);
        if (key == 'e') level.player.scale = (float)((double)level.player.scale / 1.1);
    } else if (e.selection == 1) {
        int& m = level.params.music;
        if (key == 'q' || key == 'e') {
            m = key == 'q' ? (m + TRACK_COUNT - 1) % TRACK_COUNT : (m + 1) % TRACK_COUNT;
            if (m < 0) m += TRACK_COUNT;
            loadtrack(m);
        }
    }
}

// 1 and 2: the previous or next level of the chapter, read from its file.
void stepLevel(int delta) {
    if (episodecount < 1) return;
    if (!mayDropEdits(delta < 0 ? DropKey::Previous : DropKey::Next)) return;
    const int next = ((curlevel + delta) % episodecount + episodecount) % episodecount;
    // A file that cannot be used leaves the old level in memory, still tied
    // to its own file (openLevel puts the level number back).
    if (!openLevel({curchapter, customchapter, next, episodecount, editorenabled})) return;
    curtitleselection3 = next;
    editor.selection = 0;
}

// Typing on the prelude-text page.
void textEntry(const SDL_keysym& ks) {
    if (!editmode || editor.page != TextChooser) return;
    std::string& t = level.text;
    if (ks.sym == SDLK_BACKSPACE) {
        if (!t.empty()) t.pop_back();
    } else if (ks.sym == SDLK_RETURN) {
        t.append(16 - t.size() % 16, ' ');
    } else if (ks.unicode >= 1 && ks.unicode <= 127) {
        t.push_back((char)std::tolower((int)ks.unicode));
        if (t.size() > 176) t.resize(176);
    }
}

}  // namespace

void EditorState::input(char key) {
    if (!editmode) return;
    switch (page) {
    case FileMenu: fileMenuKey(*this, key); break;
    case ColourChart: colourChartKey(*this, key); break;
    case LevelObjectives: objectivesKey(*this, key); break;
    case EntityChooser: entityKey(*this, key); break;
    case TextChooser: break;
    case RoomAdder: roomAdderKey(*this, key); break;
    case PortalMode: portalModeKey(*this, key); break;
    case OtherMode: otherModeKey(*this, key); break;
    }
}

namespace {

void routeKeyDown() {
    const SDL_keysym& ks = event.key.keysym;
    switch (ks.sym) {
    case SDLK_RETURN:
    case SDLK_SPACE:
        editor.input(' ');
        break;
    case SDLK_LEFTBRACKET: case SDLK_RIGHTBRACKET:
    case SDLK_a: case SDLK_c: case SDLK_d: case SDLK_e: case SDLK_f: case SDLK_q: case SDLK_r:
    case SDLK_s: case SDLK_t: case SDLK_v: case SDLK_w: case SDLK_x: case SDLK_z:
        editor.input((char)ks.sym);
        break;
    case SDLK_1:
    case SDLK_2:
        if (editmode && editor.page != TextChooser) stepLevel(ks.sym == SDLK_1 ? -1 : 1);
        break;
    case SDLK_m:
        if (editmode) editor.moveEntities = !editor.moveEntities;
        break;
    case SDLK_F1:
        if (editor.page != FileMenu) {
            editor.selection = 0;
            editor.page = FileMenu;
        }
        break;
    case SDLK_F2: editor.setPage(ColourChart); break;
    case SDLK_F3: editor.setPage(LevelObjectives); break;
    case SDLK_F4: editor.setPage(EntityChooser); break;
    case SDLK_F5: editor.setPage(TextChooser); break;
    case SDLK_F6: editor.setPage(RoomAdder); break;
    case SDLK_F7: editor.setPage(PortalMode); break;
    case SDLK_F8: editor.setPage(OtherMode); break;
    default:
        break;
    }
    textEntry(ks);
}

// The drop that this key press would ask about, if any.
DropKey dropKeyOf(const SDL_keysym& ks) {
    if (!editmode || editor.page == TextChooser) return DropKey::None;
    if (ks.sym == SDLK_1) return DropKey::Previous;
    if (ks.sym == SDLK_2) return DropKey::Next;
    if ((ks.sym == SDLK_SPACE || ks.sym == SDLK_RETURN) && editor.page == FileMenu && editor.selection == 3)
        return DropKey::Blank;
    return DropKey::None;
}

// Keys that may change the level in memory: those routed to the pages, and
// any key typed on the text page.
bool mayEdit(const SDL_keysym& ks) {
    if (!editmode) return false;
    if (editor.page == TextChooser) return true;
    switch (ks.sym) {
    case SDLK_RETURN: case SDLK_SPACE: case SDLK_LEFTBRACKET: case SDLK_RIGHTBRACKET:
    case SDLK_a: case SDLK_c: case SDLK_d: case SDLK_e: case SDLK_f: case SDLK_q: case SDLK_r:
    case SDLK_s: case SDLK_t: case SDLK_v: case SDLK_w: case SDLK_x: case SDLK_z:
        return true;
    default:
        return false;
    }
}

// Puts the level in memory back to one step of the history: its tables, its
// clear colour and its music follow; the keys held down stay held.
void afterHistoryStep(const PlayerPos& held, int music) {
    PlayerPos& p = level.player;
    p.forward = held.forward;
    p.backward = held.backward;
    p.turnLeft = held.turnLeft;
    p.turnRight = held.turnRight;
    p.lastX = p.x;
    p.lastY = p.y;
    if ((int)level.rooms.size() != ROOMCOUNT) resizethings((int)level.rooms.size(), true);
    prepareLevel(LevelPrep::Edit);
    const float* bg = level.colours.background;
    glClearColor(bg[0], bg[1], bg[2], 1);
    if (level.params.music != music) loadtrack(level.params.music);
    if (editor.currentEdge >= currentEdgeCount()) editor.currentEdge = 0;
    editor.dropStaleMark();
}

void historyStep(bool back) {
    const PlayerPos held = level.player;
    const int music = level.params.music;
    bool moved = back ? editor.history.undo(level) : editor.history.redo(level);
    if (!moved) {
        postNotice(back ? "nothing to undo" : "nothing to redo");
        return;
    }
    playsound(0);
    afterHistoryStep(held, music);
}

}  // namespace

void editorKeyDown() {
    const SDL_keysym& ks = event.key.keysym;
    if (!EDITORSAFETY) {
        routeKeyDown();
        return;
    }
    // Any other key between two presses of a dropping key asks again.
    if (ks.sym != SDLK_ESCAPE && ks.sym != SDLK_TAB && dropKeyOf(ks) != armedDrop) armedDrop = DropKey::None;
    if (editmode && editor.page != TextChooser && (ks.sym == SDLK_u || ks.sym == SDLK_y)) {
        historyStep(ks.sym == SDLK_u);
        return;
    }
    if (!mayEdit(ks)) {
        routeKeyDown();
        return;
    }
    LevelState before;
    copyStoredFields(level, before);
    const std::string beforeText = levelText(level);
    const int starts = levelEvents.starts;
    routeKeyDown();
    // a key that started a level (revert) has already reset the history
    if (levelEvents.starts == starts && levelText(level) != beforeText) editor.history.recordEdit(before);
}

void editorKeyUp() {
    if (!editorenabled) return;
    switch (event.key.keysym.sym) {
    case SDLK_TAB:
        editmode = !editmode;
        if (editmode) editor.currentEdge = 0;
        else keepLevelForTrial();
        break;
    case SDLK_ESCAPE:
        if (!editmode) {
            editmode = true;
        } else if (editor.page != FileMenu) {
            editor.page = FileMenu;
            editor.selection = 1;
        } else if (mayDropEdits(DropKey::Leave)) {
            wantquit = true;
            gamestate = GS_TITLE;
        }
        break;
    default:
        break;
    }
}
