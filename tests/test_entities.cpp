// Entity behaviours, one frame at a time.
#include <cmath>

#include <gtest/gtest.h>

#include "editor/editor.h"
#include "gameplay/entities.h"
#include "gameplay/lifecycle.h"
#include "shell/playstate.h"
#include "support/scripted.h"

namespace {

// The result one frame should have: nothing, a finished level (play.finishes() rises by one) or a
// restart (play.restarts() rises by one).
enum Outcome { None, Win, Restart };

// One row of the table: the level, the entity and the player before a single moveEntity call, then
// the expected counters and entity coordinates after it.
struct EntityCase {
    const char* name;
    int shape;  // of room 0, the entity's room
    Entity e;   // type, speed, x, y, x2, y2, angle, spare
    // the player: room, position, position before its step, handedness, scale
    int room;
    float px, py, lastX, lastY;
    // false is what the case names call mirrored; parity entities, the endtable and bedroom2
    // depend on it.
    bool parity;
    // Only the endflower cases vary it: 0.4 is the threshold for a near win and 0.6 for a win
    // anywhere.
    float scale;
    Outcome outcome;
    // the entity afterwards (checked to 1e-4)
    float ex, ey, ex2, ey2;
};

// Shape 16 is a large rectangle (walls never matter); shape 15 the unit hexagon.
const float hexEdge5At01 = 0.950006f;  // distance from the origin to edge 5 at angle 0.1
// The laser cases expect ends at (±laserEndX, -0.45): the middle (0, -0.5) slides 0.05 towards a
// player at x 0, and the rebuilt line is cut where it meets the hexagon.
const float laserEndX = 0.7401924f;    // x of the hexagon's slanted edges at y = -0.45

// Builds an entity for a table row; fields not set here keep whatever Entity's default
// construction gives them.
Entity ent(int type, float speed, float x, float y, float x2 = 0, float y2 = 0, float a = 0) {
    Entity e;
    e.type = type;
    e.speed = speed;
    e.x = x;
    e.y = y;
    e.x2 = x2;
    e.y2 = y2;
    e.angle = a;
    return e;
}

// Worked rows: a mover at (1, 0) with speed 0.125 and the player at the origin ends at 0.875; one
// at 0.0625 overshoots to 0.0625 - 0.125 = -0.0625 and restarts; one at (3, 4), distance 5, speed
// 0.5, ends at (2.7, 3.6); a doctor at 0.2, under twice the speed 0.25, wins and ends at 0.075.
const EntityCase cases[] = {
    // chasers: the distance before the step decides
    {"mover far steps by speed", 16, ent(2, 0.125f, 1, 0), 0, 0, 0, 0, 0, true, 1, None,
     0.875f, 0, 0, 0},
    {"mover at exactly speed", 16, ent(2, 0.125f, 0.125f, 0), 0, 0, 0, 0, 0, true, 1, None,
     0, 0, 0, 0},
    {"mover within speed overshoots and kills", 16, ent(2, 0.125f, 0.0625f, 0), 0, 0, 0, 0, 0,
     true, 1, Restart, -0.0625f, 0, 0, 0},
    {"mover closer than 0.03 stays and kills", 16, ent(2, 0.125f, 0.02f, 0), 0, 0, 0, 0, 0,
     true, 1, Restart, 0.02f, 0, 0, 0},
    {"mover in another room", 16, ent(2, 0.125f, 0.0625f, 0), 1, 0, 0, 0, 0, true, 1, None,
     0.0625f, 0, 0, 0},
    {"table sen kills as a mover", 16, ent(12, 0.125f, 0.1f, 0), 0, 0, 0, 0, 0, true, 1,
     Restart, -0.025f, 0, 0, 0},
    {"bigmover kills as a mover", 16, ent(14, 0.125f, 0, 0.1f), 0, 0, 0, 0, 0, true, 1, Restart,
     0, -0.025f, 0, 0},
    {"doctor wins at twice the mover's reach", 16, ent(1, 0.125f, 0.2f, 0), 0, 0, 0, 0, 0, true,
     1, Win, 0.075f, 0, 0, 0},
    {"doctor at exactly twice speed", 16, ent(1, 0.125f, 0.25f, 0), 0, 0, 0, 0, 0, true, 1,
     None, 0.125f, 0, 0, 0},
    {"bigdoctor wins as a doctor", 16, ent(15, 0.125f, 0.2f, 0), 0, 0, 0, 0, 0, true, 1, Win,
     0.075f, 0, 0, 0},
    {"mover chases towards the player", 16, ent(2, 0.5f, 3, 4), 0, 0, 0, 0, 0, true, 1, None,
     2.7f, 3.6f, 0, 0},
    // parity modes (x2): win below 5, vis 5 to 10, invis above 10
    {"parity win mode, mirrored: wins", 16, ent(4, 0.125f, 0.1f, 0, 2.5f), 0, 0, 0, 0, 0, false,
     1, Win, -0.025f, 0, 2.5f, 0},
    {"parity win mode, normal: kills", 16, ent(4, 0.125f, 0.1f, 0, 2.5f), 0, 0, 0, 0, 0, true, 1,
     Restart, -0.025f, 0, 2.5f, 0},
    {"parity vis mode, mirrored: follows only", 16, ent(4, 0.125f, 0.1f, 0, 7.5f), 0, 0, 0, 0, 0,
     false, 1, None, -0.025f, 0, 7.5f, 0},
    {"parity vis mode, normal: kills", 16, ent(4, 0.125f, 0.1f, 0, 7.5f), 0, 0, 0, 0, 0, true, 1,
     Restart, -0.025f, 0, 7.5f, 0},
    {"parity invis mode, mirrored: frozen", 16, ent(4, 0.125f, 0.1f, 0, 12.5f), 0, 0, 0, 0, 0,
     false, 1, None, 0.1f, 0, 12.5f, 0},
    {"parity invis mode, normal: kills", 16, ent(4, 0.125f, 0.1f, 0, 12.5f), 0, 0, 0, 0, 0, true,
     1, Restart, -0.025f, 0, 12.5f, 0},
    // sentry: turns, beam end at the first wall, swept triangle and step test
    {"sentry beam ends at the wall", 15, ent(3, 0.1f, 0, 0), 0, 0.5f, 0.1f, 0.5f, 0.1f, true, 1,
     None, 0, 0, hexEdge5At01 * std::cos(0.1f), hexEdge5At01 * std::sin(0.1f)},
    {"sentry sweeps over the player", 15, ent(3, 0.1f, 0, 0), 0, 0.5f, 0.025f, 0.5f, 0.025f, true,
     1, Restart, 0, 0, hexEdge5At01 * std::cos(0.1f), hexEdge5At01 * std::sin(0.1f)},
    {"sentry sweeps over where the player was", 15, ent(3, 0.1f, 0, 0), 0, 0.5f, 0.3f, 0.5f,
     0.025f, true, 1, Restart, 0, 0, hexEdge5At01 * std::cos(0.1f),
     hexEdge5At01 * std::sin(0.1f)},
    {"sentry's old beam crosses the step", 15, ent(3, 0.1f, 0, 0), 0, 0.5f, -0.05f, 0.5f, 0.2f,
     true, 1, Restart, 0, 0, hexEdge5At01 * std::cos(0.1f), hexEdge5At01 * std::sin(0.1f)},
    {"sentry's triangle reaches past the beam end", 15, ent(3, 0.1f, 0, 0), 0, 2.0f, 0.1f, 2.0f,
     0.1f, true, 1, Restart, 0, 0, hexEdge5At01 * std::cos(0.1f), hexEdge5At01 * std::sin(0.1f)},
    {"sentry turns in another room", 15, ent(3, 0.1f, 0, 0), 1, 0.5f, 0.025f, 0.5f, 0.025f, true,
     1, None, 0, 0, hexEdge5At01 * std::cos(0.1f), hexEdge5At01 * std::sin(0.1f)},
    {"sentry outside its room keeps its beam end", 15, ent(3, 0.1f, 5, 5, 7, 7), 0, 5.5f, 5.025f,
     5.5f, 5.025f, true, 1, None, 5, 5, 7, 7},
    // laser: slides its middle towards the player, rebuilt and cut at the walls
    {"laser slides and is cut at the walls", 15, ent(5, 0.05f, -1, -0.5f, 1, -0.5f), 0, 0, 0.5f,
     0, 0.5f, true, 1, None, -laserEndX, -0.45f, laserEndX, -0.45f},
    {"laser kills within twice its speed", 15, ent(5, 0.05f, -1, -0.5f, 1, -0.5f), 0, 0, -0.4f,
     0, -0.4f, true, 1, Restart, -laserEndX, -0.45f, laserEndX, -0.45f},
    {"laser crossed by the step", 15, ent(5, 0.05f, -1, -0.5f, 1, -0.5f), 0, 0, -0.3f, 0, -0.6f,
     true, 1, Restart, -laserEndX, -0.45f, laserEndX, -0.45f},
    {"laser parallel to the step, far", 15, ent(5, 0.05f, -1, -0.5f, 1, -0.5f), 0, 0.1f, 0.5f,
     -0.1f, 0.5f, true, 1, None, -laserEndX, -0.45f, laserEndX, -0.45f},
    {"laser parallel to the step kills by distance", 15, ent(5, 0.05f, -1, -0.5f, 1, -0.5f), 0,
     0.1f, -0.46f, -0.1f, -0.46f, true, 1, Restart, -laserEndX, -0.45f, laserEndX, -0.45f},
    {"laser in another room", 15, ent(5, 0.05f, -1, -0.5f, 1, -0.5f), 1, 0, -0.4f, 0, -0.4f, true,
     1, None, -1, -0.5f, 1, -0.5f},
    // furniture
    {"endtable near while mirrored", 16, ent(6, 0, 1, 1), 0, 8, 1, 8, 1, false, 1, Win, 1, 1, 0, 0},
    {"endtable near, not mirrored", 16, ent(6, 0, 1, 1), 0, 8, 1, 8, 1, true, 1, None, 1, 1, 0, 0},
    {"endtable too far", 16, ent(6, 0, 1, 1), 0, 8.5f, 1, 8.5f, 1, false, 1, None, 1, 1, 0, 0},
    {"bedroom2 near its fixed point", 16, ent(10, 0, 5, 5), 0, 0, 3, 0, 3, false, 1, Win, 5, 5, 0,
     0},
    {"bedroom2 ignores its own position", 16, ent(10, 0, 0, 4.5f), 0, 0, 4.5f, 0, 4.5f, false, 1,
     None, 0, 4.5f, 0, 0},
    {"endflower near at 0.4", 16, ent(7, 0, 1, 1), 0, 1.1f, 1.1f, 1.1f, 1.1f, true, 0.4f, Win, 1,
     1, 0, 0},
    {"endflower near below 0.4", 16, ent(7, 0, 1, 1), 0, 1.1f, 1.1f, 1.1f, 1.1f, true, 0.39f, None,
     1, 1, 0, 0},
    {"endflower anywhere at 0.6", 16, ent(7, 0, 1, 1), 0, -6, -11, -6, -11, true, 0.6f, Win, 1, 1,
     0, 0},
    {"endflower far below 0.6", 16, ent(7, 0, 1, 1), 0, 5, 5, 5, 5, true, 0.59f, None, 1, 1, 0, 0},
    {"table does nothing", 16, ent(8, 1, 0, 0), 0, 0, 0, 0, 0, false, 1, None, 0, 0, 0, 0},
    {"bedroom does nothing", 16, ent(9, 1, 0, 0), 0, 0, 0, 0, 0, false, 1, None, 0, 0, 0, 0},
    {"bathroom does nothing", 16, ent(11, 1, 0, 0), 0, 0, 0, 0, 0, false, 1, None, 0, 0, 0, 0},
    {"type 13 does nothing", 16, ent(13, 1, 0.5f, 0), 0, 0, 0, 0, 0, false, 1, None, 0.5f, 0, 0,
     0},
};

// The fixture for playing levels; the tests reach the game through play and the game's globals.
class Entities : public PlayTest {};

TEST_F(Entities, OneFrameOfEachKind) {
    for (const EntityCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this reset, globals and counters would carry over from the previous case.
        resetPlayGlobals();
        // Room 1 is always the large rectangle, so the "another room" cases move only the player
        // there.
        LevelState l = makeLevel({c.shape, 16});
        // The entity goes into the level before startLevel, so moveEntity then works on the
        // started level's copy in level.
        l.entityData.entities[0] = c.e;
        play.startLevel(l);
        // The frame is judged in play state, whatever state startLevel left.
        gamestate = GS_PLAY;
        // The player is set after startLevel, so the level's own start position cannot override
        // the case.
        PlayerPos& p = level.player;
        p.room = c.room;
        p.x = c.px;
        p.y = c.py;
        p.lastX = c.lastX;
        p.lastY = c.lastY;
        p.parity = c.parity;
        p.scale = c.scale;
        // Counters are read now, so only changes made by this one frame are compared.
        const int finishes = play.finishes(), restarts = play.restarts();

        moveEntity(level.entityData.entities[0], 0);

        EXPECT_EQ(play.finishes() - finishes, c.outcome == Win ? 1 : 0);
        EXPECT_EQ(play.restarts() - restarts, c.outcome == Restart ? 1 : 0);
        // A caught player whose level file is gone goes back to the title;
        // the level in memory is the one that was played.
        const Entity& e = level.entityData.entities[0];
        EXPECT_NEAR(e.x, c.ex, 1e-4);
        EXPECT_NEAR(e.y, c.ey, 1e-4);
        EXPECT_NEAR(e.x2, c.ex2, 1e-4);
        EXPECT_NEAR(e.y2, c.ey2, 1e-4);
        // The sentry turns by exactly its speed each frame, including when the player is in
        // another room.
        if (c.e.type == 3) {
            EXPECT_FLOAT_EQ(e.angle, c.e.angle + c.e.speed);
        }
    }
}

// Each of these set-ups would restart or win in play: movers and bigmovers within reach, parity
// win mode in both parities, and a doctor within twice its speed.
TEST_F(Entities, DeathsAndWinsAreInertWhileEditing) {
    const struct {
        int type;
        float x2;
        bool parity;
    } killers[] = {{2, 0, true}, {14, 0, true}, {4, 2.5f, true}, {1, 0, true}, {4, 2.5f, false}};
    for (const auto& k : killers) {
        SCOPED_TRACE(k.type);
        resetPlayGlobals();
        editorenabled = true;
        LevelState l = makeLevel({16});
        // x2 = 2.5 puts the parity entity in its win mode; for the other types it has no effect.
        placeEntity(l, 0, k.type, 0.125f, 0.0625f, 0).x2 = k.x2;
        l.player.parity = k.parity;
        play.startLevel(l);
        // With editorenabled set, startLevel has to leave the game in edit mode, or this test
        // would not be testing editing.
        ASSERT_TRUE(editmode);
        // Three frames give a mover at 0.0625 with speed 0.125 time to reach the player. No
        // counter may change, the state stays play, and the game does not quit.
        play.wait(3);
        EXPECT_EQ(play.restarts(), 0);
        EXPECT_EQ(play.finishes(), 0);
        EXPECT_EQ(gamestate, GS_PLAY);
        EXPECT_FALSE(wantquit);
    }
}

// A mover at x 1 with speed 0.125 reaches 1 - 4 × 0.125 = 0.5 after four frames if it moves, and
// stays at 1.0 if it is held.
TEST_F(Entities, TheEditorCanHoldEntitiesStill) {
    const struct {
        bool editing, moveEntities;
        float x;
    } cases[] = {
        {true, true, 0.5f},
        {true, false, 1.0f},
        {false, false, 0.5f},  // switched off, the editor's choice does not apply
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.editing << c.moveEntities);
        resetPlayGlobals();
        editorenabled = true;
        LevelState l = makeLevel({16});
        placeEntity(l, 0, 2, 0.125f, 1, 0);
        play.startLevel(l);
        // This is set after startLevel, so it overrides the mode startLevel chose.
        editmode = c.editing;
        editor.moveEntities = c.moveEntities;
        play.wait(4);
        EXPECT_FLOAT_EQ(level.entityData.entities[0].x, c.x);
    }
}

// A mover waits while the player is in another room; a sentry turns every frame wherever the
// player is.
TEST_F(Entities, ChaserLeftBehindWaitsAndSentriesTurnEverywhere) {
    LevelState l = makeLevel({16, 15});
    placeEntity(l, 0, 2, 0.125f, 1, 0);
    placeEntity(l, 1, 3, 0.1f, 0, 0);
    l.player.room = 1;
    // The player stands at y -0.5, away from the beam, which sweeps through small positive angles
    // from the origin.
    l.player.x = 0.5f;
    l.player.y = -0.5f;
    play.startLevel(l);
    // This leaves the start interlude, so the frames that follow are played.
    play.continueInterlude();
    play.wait(3);
    // The player is in room 1, so the mover in room 0 has not moved from x 1.
    EXPECT_FLOAT_EQ(level.entityData.entities[0].x, 1.0f);
    // The angle after three frames is 3 × 0.1 = 0.3.
    EXPECT_NEAR(level.entityData.entities[1].angle, 0.3f, 1e-6);
    // The player goes to the mover's room at the origin, one unit away, so the next frame moves
    // the mover a full step.
    level.player.room = 0;
    level.player.x = level.player.y = 0;
    play.wait(1);
    // The mover steps 1 - 0.125 = 0.875, and the sentry, now in a room without the player, still
    // turns to 0.4.
    EXPECT_FLOAT_EQ(level.entityData.entities[0].x, 0.875f);
    EXPECT_NEAR(level.entityData.entities[1].angle, 0.4f, 1e-6);
}

}  // namespace
