// The catalogue of entity kinds: one code per kind, as level files store them,
// and the name the editor shows and level sources use.
#pragma once

#include <string>

enum EntityType {
    Empty = 0,
    Doctor = 1,        // chaser that wins the level when it reaches the player
    Mover = 2,         // chaser that catches the player: the level restarts
    Sentry = 3,        // a beam turning about its middle, in every room at all times
    ParityChaser = 4,  // chaser of two colours: catches, or wins when met mirrored
    Laser = 5,         // a beam sliding after the player
    EndTable = 6,      // furniture reached as the player's reflection
    EndFlower = 7,     // furniture reached while large beside it
    Table = 8,
    Bedroom = 9,
    Bedroom2 = 10,     // reached as the player's reflection, at a fixed point
    Bathroom = 11,
    TableSen = 12,     // a table with a mover four times the size
    UnnamedType = 13,  // stored by old levels: no name, no figure, no behaviour
    BigMover = 14,
    BigDoctor = 15,
};
constexpr int ENTITY_TYPE_COUNT = 16;

// The kind's name ("doctor", "table sen", ...); "" for type 13 and for codes
// outside the catalogue.
const char* entityTypeName(int type);
// The code of a named kind, or -1 when no kind has that name.
int entityTypeByName(const std::string& name);
// Kinds that move towards the player at their speed.
bool isChaserType(int type);
// The flower opens for a player small beside it: the world drawn round them at
// least FlowerOpenScale large, or FlowerOpenScaleNear within the square root of
// FlowerNearSq of its middle.
constexpr float FlowerOpenScale = 0.6f, FlowerOpenScaleNear = 0.4f, FlowerNearSq = 0.16f;
// Kinds drawn as a line: the sentry's beam and the laser.
bool isBeamType(int type);
