// The level records: everything a level file stores, plus the tables the game
// derives from it at run time. Every field starts at zero, as a fresh slot does;
// blankLevel gives a level its editor defaults.
#pragma once

#include <string>
#include <vector>

#include <boost/multi_array.hpp>

struct PlayerPos {
    float x = 0, y = 0;
    float angle = 0;
    int room = 0;
    bool parity = false;
    float scale = 0;
    // run-time state, never stored
    float lastX = 0, lastY = 0;
    bool forward = false, backward = false, turnLeft = false, turnRight = false;
};

struct LevelParams {
    bool explore = false;
    int exploreCount = 0;
    bool exploreOrient = false;
    bool exploreScale = false;
    bool exploreBoth = false;  // derived, never stored
    bool visit = false;
    int goalRoom = 0;
    int goalOrient = 0;
    int goalScale = 0;
    bool mirror = false;
    bool timer = false;
    int objectiveArg = 0;
    int music = 0;
};

struct ColourScheme {
    float outline[4] = {};
    float unreachedOdd[4] = {};
    float unreachedEven[4] = {};
    float visitedOdd[4] = {};
    float visitedEven[4] = {};
    float background[4] = {};
    bool edgeTransparency = false;
    bool roomTransparency = false;
    bool entityTransparency = false;
    bool hideReflections = false;
};

constexpr int MAX_EDGES = 10;

struct Room {
    int shape = 0;
    bool edgePortal[MAX_EDGES] = {};
    bool edgeEven[MAX_EDGES] = {};
    int edgeRoom[MAX_EDGES] = {};
    int edgeEdge[MAX_EDGES] = {};
    bool edgeOpaque[MAX_EDGES] = {};
};

struct Entity {
    int type = 0;
    float speed = 0;
    float x = 0, y = 0;
    float x2 = 0, y2 = 0;
    float angle = 0;
    float spare = 0;
};

struct EntityData {
    std::vector<Entity> entities;
};

// One edge of one room; the editor passes these around by value.
struct Portal {
    int room = 0;
    int edge = 0;
};

// The editor's per-room trace record.
struct ConnectionInfo {
    bool reached = false;
    int freeRoom = 0;
};

typedef boost::multi_array<float, 2> RatioTable;   // [room][edge]
typedef boost::multi_array<bool, 3> VisitedTable;  // [room][scale class][side]

struct LevelState {
    // stored in level files
    std::string text;
    PlayerPos player;
    LevelParams params;
    ColourScheme colours;
    std::vector<Room> rooms;
    EntityData entityData;

    // derived at run time
    std::vector<float> portalCounts;
    RatioTable roomRatios{boost::extents[0][0]};
    VisitedTable visited{boost::extents[0][0][0]};

    // OpenGL display list handles (owned by the drawing code)
    unsigned int shapeLists = 0;
    unsigned int outlineLists = 0;
    unsigned int markerList = 0;
    unsigned int tableList = 0;
    unsigned int flowerList = 0;
    unsigned int bedroomList = 0;
    unsigned int bedroom2List = 0;
    unsigned int bathroomList = 0;
};

extern LevelState level;

// Copies what a level file stores (text, player, objective, colours, rooms,
// entities) from one level to another, leaving the other's derived tables and
// display lists as they are: a copy to start a level again from, and back.
void copyStoredFields(const LevelState& from, LevelState& to);
extern int ROOMCOUNT;
