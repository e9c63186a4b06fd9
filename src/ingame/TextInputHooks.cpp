/*
 * Provides the default hooks, which check that the walker or player exists, so they can be called
 * before either does.
 */
#include "ingame/TextInputHooks.h"

#include "shell/CApp.h"
#include "world/CPlayer.h"
#include "world/CWalker.h"

TextInputHooks g_TextInputHooks;

void WalkKeyToWalker(int32_t directionPlusOne, uint32_t keyData) {
    if (g_Walker.Exists()) g_Walker->OnWalkKey(directionPlusOne, keyData);
}

void PlayerPositionOf(int32_t& x, int32_t& y, int32_t& z) {
    x = y = z = 0;
    if (!g_Player) return;
    x = g_Player->x;
    y = g_Player->y;
    z = g_Player->z;
}
