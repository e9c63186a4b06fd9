#pragma once
// What the login flow calls in parts of the program that plug themselves in later: the
// character list screen and the window layout. Each hook is named after the function it stands
// for; the defaults do nothing and answer no, but those of the character list call the list
// itself (the login tests put a list of their own in its place).
#include <cstdint>

class CGump;

// The character list's own (gump/CLoginGump.h).
CGump* NewLoginGump();
void LoginGumpAddCharacter(CGump* list, const char* name, const char* password, uint32_t slot);
void LoginGumpRemoveCharacter(CGump* list, uint32_t slot);
const char* LoginGumpSelectedCharacter(CGump* list);

// The gump manager's (LoginWorldHooks.cpp).
void CloseAllGumps();
void RestoreDesktopOfSlot(uint32_t slot);

struct LoginWorldHooks {
    // --- the character list screen (CLoginGump) ---
    // A new, empty character list, not linked.
    CGump* (*newLoginGump)() = NewLoginGump;
    void (*addCharacter)(CGump* list, const char* name, const char* password,
                         uint32_t slot) = LoginGumpAddCharacter;
    void (*removeCharacter)(CGump* list, uint32_t slot) = LoginGumpRemoveCharacter;
    // The text of the selected row, or null.
    const char* (*selectedCharacter)(CGump* list) = LoginGumpSelectedCharacter;

    // --- finishing the login ---
    // CGumpManager::CloseAll, then CGumpManager::RestoreDesktop (slot).
    void (*closeAllGumps)() = CloseAllGumps;
    void (*restoreDesktop)(uint32_t slot) = RestoreDesktopOfSlot;
};

extern LoginWorldHooks g_LoginWorldHooks;
