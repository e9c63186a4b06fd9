#pragma once
// The view offset: world-screen pixels less it are back-buffer pixels. It follows the player,
// whose tile centre sits at column 319 and the top of its tile at row 217.
#include <cstdint>

struct ViewOffset {
    int32_t x = 0, y = 0;
};

extern ViewOffset g_ViewOffset;

// Sets the offset from the player's iso column and row, step offsets and drawn z; after every
// change of the player's position. Nothing without a player.
void FitViewOffsetToPlayer();
