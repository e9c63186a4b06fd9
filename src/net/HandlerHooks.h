#pragma once
// What the world, movement, character and speech handlers call in parts of the program that
// plug themselves in later: the options window's friend rows and war mode. Each hook is named after
// the function it stands for; the defaults do nothing and answer no, so that the handlers run (and
// are tested) on their own.
#include <cstdint>

class CGump;
class CObject;

struct HandlerHooks {
    // --- windows ---
    // The options window's friend rows that show the name are drawn again in hue.
    void (*recolourFriendRows)(const char* name, uint16_t hue) = [](const char*, uint16_t) {};
    // ToggleWarMode.
    void (*toggleWarMode)() = [] {};
};

extern HandlerHooks g_HandlerHooks;
