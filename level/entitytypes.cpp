/*
 * Maps entity codes to names and back through one table indexed by code, and sorts codes into
 * chaser and beam kinds.
 */
#include "level/entitytypes.h"

namespace {
const char* const NAMES[ENTITY_TYPE_COUNT] = {
    "empty",   "doctor",   "mover",    "sentry",    "parity", "laser",    "endtable",  "endflower",
    "table",   "bedroom",  "bedroom2", "bathroom",  "table sen", "",      "bigmover",  "bigdoctor"};
}  // namespace

const char* entityTypeName(int type) {
    if (type < 0 || type >= ENTITY_TYPE_COUNT) return "";
    return NAMES[type];
}

int entityTypeByName(const std::string& name) {
    for (int i = 0; i < ENTITY_TYPE_COUNT; ++i)
        if (i != UnnamedType && name == NAMES[i]) return i;
    return -1;
}

bool isChaserType(int type) {
    switch (type) {
    case Doctor: case Mover: case ParityChaser: case Laser: case TableSen: case BigMover: case BigDoctor:
        return true;
    default:
        return false;
    }
}

bool isBeamType(int type) { return type == Sentry || type == Laser; }
