#pragma once
// What the login flow calls in parts of the program that plug themselves in later: the map's
// bounds, the character list screen and the window layout. Each
// hook is named after the function it stands for; the defaults do nothing and answer no.
#include <cstdint>

class CGump;

struct LoginWorldHooks {
    // The map bounds, kept as those of the world-bounds message.
    void (*setMapBounds)(const uint16_t bounds[4]) = [](const uint16_t*) {};

    // --- the character list screen (CLoginGump) ---
    // A new, empty character list, not linked.
    CGump* (*newLoginGump)() = []() -> CGump* { return nullptr; };
    void (*addCharacter)(CGump* list, const char* name, const char* password,
                         uint32_t slot) = [](CGump*, const char*, const char*, uint32_t) {};
    void (*removeCharacter)(CGump* list, uint32_t slot) = [](CGump*, uint32_t) {};
    // The text of the selected row, or null.
    const char* (*selectedCharacter)(CGump* list) = [](CGump*) -> const char* { return nullptr; };

    // --- finishing the login ---
    // CGumpManager::CloseAll, then CGumpManager::RestoreDesktop (slot).
    void (*closeAllGumps)() = [] {};
    void (*restoreDesktop)(uint32_t slot) = [](uint32_t) {};
};

extern LoginWorldHooks g_LoginWorldHooks;
