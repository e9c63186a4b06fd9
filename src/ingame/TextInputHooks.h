#pragma once
// What the typed-text line and its commands call in other parts of the program; tests put
// their own in. The defaults go to the walker and the player.
#include <cstdint>

// CWalker::OnWalkKey(map direction + 1, the key's key data), while the walker exists.
void WalkKeyToWalker(int32_t directionPlusOne, uint32_t keyData);
// The player's tile and height; zeros without a player.
void PlayerPositionOf(int32_t& x, int32_t& y, int32_t& z);

struct TextInputHooks {
    void (*onWalkKey)(int32_t directionPlusOne, uint32_t keyData) = WalkKeyToWalker;
    void (*playerPosition)(int32_t& x, int32_t& y, int32_t& z) = PlayerPositionOf;
};

extern TextInputHooks g_TextInputHooks;
