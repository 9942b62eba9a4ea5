/*
 * Holds the level in play and the slot count, and copies a level's stored fields one by one.
 */
#include "level/levelstructs.h"

LevelState level;
int ROOMCOUNT = 80;

void copyStoredFields(const LevelState& from, LevelState& to) {
    to.text = from.text;
    to.player = from.player;
    to.params = from.params;
    to.colours = from.colours;
    to.rooms = from.rooms;
    to.entityData = from.entityData;
}
