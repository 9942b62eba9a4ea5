#include "gameplay/entities.h"

// TODO(gameplay)
void moveEntity(Entity&, int) {}
