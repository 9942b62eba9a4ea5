// Moving the player inside a room and across portals.
#pragma once

bool CanMove(int room, float x, float y);
