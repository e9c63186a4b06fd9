#pragma once
// What the typed-text line and its commands call in parts of the program that plug themselves
// in later. Each hook is named after the function it stands for; the defaults do nothing.
#include <cstdint>

struct TextInputHooks {
    // CWalker::OnWalkKey(map direction + 1, the key's key data).
    void (*onWalkKey)(int32_t directionPlusOne, uint32_t keyData) = [](int32_t, uint32_t) {};
    // The player's tile and height.
    void (*playerPosition)(int32_t& x, int32_t& y, int32_t& z) = [](int32_t& x, int32_t& y,
                                                                    int32_t& z) { x = y = z = 0; };
};

extern TextInputHooks g_TextInputHooks;
