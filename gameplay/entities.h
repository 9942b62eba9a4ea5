// Entity behaviours, one frame at a time.
#pragma once

#include "level/levelstructs.h"

void moveEntity(Entity& entity, int room);
