#include "level/levelstructs.h"

LevelState level;
int ROOMCOUNT = 80;
