#include "gameplay/movement.h"

// TODO(gameplay)
bool CanMove(int, float, float) { return true; }
