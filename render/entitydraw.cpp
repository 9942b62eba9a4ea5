/*
 * Holds the RGBA colour of each entity kind, every one with alpha 0, and the furniture model
 * tables of 500 floats each.
 */
#include "render/entitydraw.h"

float c_player[4] = {0, 1, 0, 0};
float c_doctor[4] = {0.3f, 0.3f, 1, 0};
float c_mover[4] = {1, 0, 0, 0};
float c_paritymoverharm[4] = {1, 0, 0, 0};
float c_paritymoversafe[4] = {0, 1, 1, 0};
float c_wall[4] = {0, 0, 0, 0};
float c_table[4] = {1, 0, 0, 0};
float c_flower[4] = {1, 0.2f, 0.2f, 0};

// TODO(render): model tables.
const float m_table[500] = {10};
const float m_flower[500] = {10};
const float m_bedroom[500] = {10};
const float m_bedroom2[500] = {10};
const float m_bathroom[500] = {10};

void emitModel(const float*) {}
void drawEntity(Entity, float, bool) {}
