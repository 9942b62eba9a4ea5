// Entity colours, furniture models and drawEntity.
#pragma once

#include <vector>

#include "level/levelstructs.h"

extern float c_player[4];
extern float c_doctor[4];
extern float c_mover[4];
extern float c_paritymoverharm[4];
extern float c_paritymoversafe[4];
extern float c_wall[4];
extern float c_table[4];
extern float c_flower[4];

// Each model: 10 loops of 25 points (x, y), loop-major, with end marks.
extern const float m_table[500];
extern const float m_flower[500];
extern const float m_bedroom[500];
extern const float m_bedroom2[500];
extern const float m_bathroom[500];

// Emits the line loops of a model (used while compiling its display list).
void emitModel(const float* model);

void drawEntity(Entity entity, float alpha, bool side);
// The colours drawEntity draws an entity's figure in, seen from a side, in the
// order drawn; none for kinds without a figure or hidden from that side.
std::vector<float*> entityColours(const Entity& entity, bool side);
