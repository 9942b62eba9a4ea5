// The editor overlay: a band along the top, a panel down the left with the
// rows of the current page, and a grey band on the selected row. All positions
// are measured from the top-left corner of the window (x right, y down negative).
#include <sstream>
#include <string>

#include <GL/gl.h>

#include "editor/editor.h"
#include "level/entitytypes.h"
#include "render/font.h"
#include "render/screen2d.h"
#include "level/shapes.h"
#include "shell/playstate.h"

namespace {

const float rowHeight = 0.13f;
const float colourbox_height = 0.1f;
const float colourbox_padding = 0.03f;

// Gives the top edge of a band, with band 0 starting at -0.18 and each further band 0.13 lower;
// for example, band 2 starts at -0.18 - 0.26 = -0.44. Fractional bands are allowed.
float bandTop(float band) { return -0.18f - rowHeight * band; }

// Draws a grey highlight colourbox_height tall from the band's top. The right edge defaults to
// 0.45, inside the 0.5-wide side panel; the file menu widens it to 1.5 so the delete prompt is
// covered.
void drawBand(float band, float right = 0.45f) {
    glColor4f(0.5f, 0.5f, 0.5f, 0.5f);
    float top = bandTop(band);
    drawQuad(0.05f, top, right, top - colourbox_height);
}

void title(const std::string& s) {
    glColor4f(1, 1, 1, 1);
    drawTextAt(0.05f, -0.05f, s);
}

// Places the text colourbox_padding below the band's top, so it falls inside the band that
// drawBand highlights. Callers pass 0.3 as alpha to dim a row.
void rowText(float band, const std::string& s, float alpha = 1) {
    glColor4f(1, 1, 1, alpha);
    drawTextAt(0.05f, bandTop(band) - colourbox_padding, s);
}

// Row 0 has band 0; row r > 0 sits one band lower, after an empty one.
float spacedBand(int row) { return row == 0 ? 0.0f : (float)(row + 1); }

// Precision counts significant digits in the stream's default float format. So formatted(1.0f / 3,
// 3) gives 0.333, and a whole value such as 3.0f prints as 3.
std::string formatted(float v, int precision = 6) {
    std::ostringstream o;
    o.precision(precision);
    o << v;
    return o.str();
}

const char* evenWord(bool even) { return even ? "even" : "odd"; }
const char* opaqueWord(bool opaque) { return opaque ? "opaque" : "trans"; }

}  // namespace

// Resets the modelview to identity and moves the origin to the window's top-left corner, so every
// page draws in the file's top-left coordinates. Then it draws the full-width top band, the panel
// from the band down to -2, and the level number at the far right. After that, the drawer matching
// page runs, and the pop restores the caller's matrix.
void EditorState::overlay() {
    glPushMatrix();
    glLoadIdentity();
    glTranslatef(-1, 1, 0);
    glColor4f(0.7f, 0.7f, 0.7f, 0.5f);
    drawQuad(0, 0, 2, -rowHeight);
    glColor4f(0.5f, 0.5f, 0.5f, 0.5f);
    drawQuad(0, -rowHeight, 0.5f, -2);
    glColor4f(1, 1, 1, 1);
    drawTextAt(1.88f, -0.05f, std::to_string(curlevel));
    switch (page) {
    case FileMenu: drawFileMenu(); break;
    case ColourChart: drawColourChart(); break;
    case LevelObjectives: drawLevelObjectives(); break;
    case EntityChooser: drawEntityChooser(); break;
    case TextChooser: drawTextChooser(); break;
    case RoomAdder: drawRoomAdder(); break;
    case PortalMode: drawPortalMode(); break;
    case OtherMode: drawOtherMode(); break;
    }
    glPopMatrix();
}

void EditorState::drawFileMenu() {
    static const char* titles[5] = {"revert to previous version", "save over previous version",
                                    "save as", "blank level", "delete level"};
    // The menu is armed only while the delete row is selected and confirmDelete is set; any other
    // selection shows the plain word.
    bool armed = selection == 4 && confirmDelete;
    drawBand((float)selection, armed ? 1.5f : 0.45f);
    // The title is drawn only for selections 0 to 4; the band is drawn whatever selection holds.
    if (selection >= 0 && selection < 5) title(titles[selection]);
    rowText(0, "revert");
    rowText(1, "save");
    rowText(2, "save as");
    rowText(3, "blank");
    rowText(4, armed ? "delete -> are you sure?" : "delete");
}

void EditorState::drawColourChart() {
    static const char* titles[10] = {"outline colour", "unreached odd room colour",
                                     "unreached even room colour", "visited odd room colour",
                                     "visited even room colour", "background colour",
                                     "edge transparency", "room transparency",
                                     "entity transparency", "show player reflections"};
    // The six colour rows use bands 0 to 5, while the four flag words sit at -1.09 - 0.13k.
    // Shifting selections 6 to 9 by 0.8 of a band lines them up: selection 6 gives band 6.8, whose
    // top is -0.18 - 0.884 = -1.064, just above the word at -1.09.
    drawBand(selection < 6 ? (float)selection : selection + 0.8f);
    if (selection >= 0 && selection < 10) title(titles[selection]);
    const ColourScheme& cs = level.colours;
    const float* colours[6] = {cs.outline, cs.unreachedOdd, cs.unreachedEven,
                               cs.visitedOdd, cs.visitedEven, cs.background};
    // the boxes show the colours fully opaque, whatever their alpha
    glDisable(GL_BLEND);
    // Each box is moved 0.1 right to its band's top, and drawColourBox draws it from that origin.
    for (int k = 0; k < 6; ++k) {
        glColor3f(colours[k][0], colours[k][1], colours[k][2]);
        glPushMatrix();
        glTranslatef(0.1f, bandTop((float)k), 0);
        drawColourBox();
        glPopMatrix();
    }
    // Blending is turned back on for the translucent text and bands drawn after the boxes.
    glEnable(GL_BLEND);
    const char* words[4] = {"edges", "rooms", "entities", "reflects"};
    bool flags[4] = {cs.edgeTransparency, cs.roomTransparency, cs.entityTransparency,
                     cs.hideReflections};
    for (int k = 0; k < 4; ++k) {
        // A set flag dims its word to 0.3; a clear flag draws it at full white.
        glColor4f(1, 1, 1, flags[k] ? 0.3f : 1.0f);
        drawTextAt(0.05f, -1.09f - rowHeight * k, words[k]);
    }
}

void EditorState::drawLevelObjectives() {
    const LevelParams& p = level.params;
    // The first true flag among explore, visit, mirror and timer picks the page. spacedBand leaves
    // band 1 empty, so selection 1 lands on band 2 where the first detail row sits. Likewise
    // selection 3 lands on band 4.
    drawBand(spacedBand(selection));
    if (p.explore) {
        static const char* titles[4] = {"explore x rooms to progress", "number of rooms to explore",
                                        "does orientation matter?", "does scale matter?"};
        if (selection >= 0 && selection < 4) title(titles[selection]);
        rowText(0, "explore");
        rowText(2, std::to_string(p.exploreCount));
        rowText(3, "orient", p.exploreOrient ? 1.0f : 0.3f);
        rowText(4, "scale", p.exploreScale ? 1.0f : 0.3f);
    } else if (p.visit) {
        // The sign of objectiveArg picks the size comparison: 0 means exactly, positive means at
        // least, negative means at most. The same choice feeds both the fifth title and the row-5
        // word.
        const char* size = p.objectiveArg == 0 ? "this size"
                           : p.objectiveArg > 0 ? "at least this size" : "at most this size";
        const char* titles[5] = {"enter a room to progress", "make current room the goal room",
                                 "does orientation matter?", "does scale matter?", size};
        if (selection >= 0 && selection < 5) title(titles[selection]);
        rowText(0, "visit");
        rowText(2, std::to_string(p.goalRoom));
        // A goalOrient or goalScale below zero dims its row, and the comparison row appears only
        // while goalScale is zero or more.
        rowText(3, "orient", p.goalOrient < 0 ? 0.3f : 1.0f);
        rowText(4, "scale", p.goalScale < 0 ? 0.3f : 1.0f);
        if (p.goalScale >= 0)
            rowText(5, p.objectiveArg == 0 ? "at" : p.objectiveArg > 0 ? "larger" : "smaller");
    } else if (p.mirror) {
        static const char* titles[2] = {"explore a mirror to progress",
                                        "enable/disable portal movement"};
        if (selection >= 0 && selection < 2) title(titles[selection]);
        rowText(0, "mirror");
        // Only objectiveArg equal to 5 shows nomove; any other value shows move.
        rowText(2, p.objectiveArg == 5 ? "nomove" : "move");
    } else if (p.timer) {
        static const char* titles[2] = {"survive for a time x to progress",
                                        "waiting time in seconds"};
        if (selection >= 0 && selection < 2) title(titles[selection]);
        rowText(0, "timer");
        // The waiting time is objectiveArg divided by 30; for example, 45 shows 1.5.
        rowText(2, formatted((float)p.objectiveArg / 30));
    } else if (p.goalRoom != -1) {
        title("text only area");
        rowText(0, "text");
    } else {
        title("other goal");
        rowText(0, "other");
    }
}

void EditorState::drawEntityChooser() {
    title("entity in current room");
    drawBand(spacedBand(selection));
    // Entities are indexed by room, so this is the entity of the room the player stands in.
    const Entity& en = level.entityData.entities[level.player.room];
    // For a negative, out-of-range or unnamed type, only the title and band are drawn.
    if (en.type < 0 || en.type >= ENTITY_TYPE_COUNT || en.type == UnnamedType) return;
    rowText(0, entityTypeName(en.type));
    switch (en.type) {
    case 1: case 2: case 3: case 4: case 5: case 12: case 14: case 15:
        rowText(2, formatted(en.speed, 3));
        break;
    default:
        break;
    }
    if (en.type == 5) rowText(3, formatted(en.angle, 3));
    // The mode follows x2: below 5 is win, below 10 is vis, and anything higher is invis. For
    // example, x2 of 7 shows vis.
    if (en.type == 4) rowText(3, en.x2 < 5 ? "win" : en.x2 < 10 ? "vis" : "invis");
}

void EditorState::drawTextChooser() {
    title("prelude text");
    glColor4f(0.5f, 0.5f, 0.5f, 0.9f);
    // The grey box spans x 0.2 to 1.5 and y -0.4 to -1.75; the text starts 0.1 inside it and is
    // drawn at 0.6 scale.
    drawQuad(0.2f, -0.4f, 1.5f, -1.75f);
    glColor4f(1, 1, 1, 1);
    glPushMatrix();
    glTranslatef(0.3f, -0.5f, 0);
    glScalef(0.6f, 0.6f, 0.6f);
    print_text2(level.text.c_str());
    glPopMatrix();
}

void EditorState::drawRoomAdder() {
    title("add new room");
    glPushMatrix();
    glTranslatef(0.25f, -0.48f, 0);
    // The angle grows by 0.5 degrees on every overlay draw, so the preview turns once per 720
    // draws.
    previewAngle += 0.5f;
    const float* bg = level.colours.background;
    glColor3f(bg[0], bg[1], bg[2]);
    drawQuad(-0.25f, 0.3f, 0.25f, -0.3f);
    // Dividing by the shape's entry in roomNormalizations brings every shape to a common size
    // before the 0.2 factor is applied.
    float s = 0.2f / roomNormalizations[newRoomShape];
    glScalef(s, s, s);
    glRotatef(previewAngle, 0, 0, 1);
    const float* fill = level.colours.unreachedOdd;
    glColor3f(fill[0], fill[1], fill[2]);
    glCallList(level.shapeLists + newRoomShape);
    // A green triangle from the centre to vertices newRoomEdge and newRoomEdge + 1 marks the
    // chosen edge.
    glColor3f(0, 1, 0);
    glBegin(GL_TRIANGLES);
    glVertex2f(0, 0);
    glVertex2f(shapeX(newRoomShape, newRoomEdge), shapeY(newRoomShape, newRoomEdge));
    glVertex2f(shapeX(newRoomShape, newRoomEdge + 1), shapeY(newRoomShape, newRoomEdge + 1));
    glEnd();
    glPopMatrix();
    glColor4f(1, 1, 1, 1);
    // The two portal settings are drawn below the preview; drawPortalMode shows the same words
    // higher up.
    drawTextAt(0.05f, -0.85f, evenWord(evenPortal));
    drawTextAt(0.05f, -0.98f, opaqueWord(opaquePortal));
}

void EditorState::drawPortalMode() {
    title("add new portal");
    glColor4f(1, 1, 1, 1);
    drawTextAt(0.05f, -0.21f, evenWord(evenPortal));
    drawTextAt(0.05f, -0.34f, opaqueWord(opaquePortal));
}

void EditorState::drawOtherMode() {
    static const char* titles[2] = {"current scale", "background music"};
    // Bands here follow selection directly, with no spacing row.
    drawBand((float)selection);
    if (selection >= 0 && selection < 2) title(titles[selection]);
    rowText(0, formatted(level.player.scale));
    rowText(1, std::to_string(level.params.music));
}

// The box is 0.3 wide and colourbox_height tall, hanging down from the current origin, so callers
// must translate to the box's top-left corner first.
void EditorState::drawColourBox() { drawQuad(0, 0, 0.3f, -colourbox_height); }
