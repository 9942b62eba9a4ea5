// Scale classes (explore) and scale indices (visit goals).
#pragma once

int getscaleexplore(float scale);
int getscalevisit(float scale);
float invgetscalevisit(int index);
