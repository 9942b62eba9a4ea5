#include "render/renderer.h"

// TODO(render)
void levelshow() {}
void RenderRoom(int, int, int, int, bool, bool, float, float, float) {}
