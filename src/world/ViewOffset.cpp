/*
 * Derives the scroll offset from the player's position, so that the player keeps its place in the
 * back buffer.
 */
#include "world/ViewOffset.h"

#include "shell/CApp.h"
#include "world/CPlayer.h"

ViewOffset g_ViewOffset;

namespace {
constexpr int32_t kPlayerColumn = 319, kPlayerRow = 217;
}

void FitViewOffsetToPlayer() {
    if (!g_Player) return;
    const CPlayer& p = *g_Player;
    const int32_t column = p.x - p.y + 6144, row = p.x + p.y;
    // At x = y = 100 without a step offset, the column is 6144 and x becomes 135168 - 319 =
    // 134849.
    g_ViewOffset.x = 22 * column + p.stepOffsetX - kPlayerColumn;
    g_ViewOffset.y = 22 * row - 4 * p.drawnZ + p.stepOffsetY - kPlayerRow;
}
