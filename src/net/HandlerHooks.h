#pragma once
// What the world, movement, character and speech handlers call in parts of the program that
// plug themselves in later: the walker, the terrain map, the light pass, the mobiles'
// animations and the in-game windows that show status, skills, friends and
// war mode. Each hook is named after the function it stands for; the defaults do nothing and answer
// no, so that the handlers run (and are tested) on their own.
#include <cstdint>

class CGump;
class CObject;
struct StatusBlock;

struct HandlerHooks {
    // --- windows ---
    // The container gumps' single-item redraw suspension.
    void (*suspendContainerRedraws)(bool suspended) = [](bool) {};
    // A status gump takes a whole record (and its name editor when renaming is allowed), or
    // one attribute pair (0 to 2); then CStatusGump::Refresh.
    void (*statusTakeRecord)(CGump* status, const StatusBlock& block,
                             bool renameAllowed) = [](CGump*, const StatusBlock&, bool) {};
    void (*statusTakePair)(CGump* status, int32_t pair, uint16_t maximum,
                           uint16_t current) = [](CGump*, int32_t, uint16_t, uint16_t) {};
    // A shop gump's player money, then its bill's RedrawList.
    void (*setShopPlayerMoney)(CGump* shop, uint16_t money) = [](CGump*, uint16_t) {};
    // The skill window: whether it is wanted, the wish cleared, a new CSkillGump (not linked)
    // and CSkillGump::Rebuild of the whole list.
    bool (*skillWindowWanted)() = [] { return false; };
    void (*clearSkillWindowWanted)() = [] {};
    CGump* (*newSkillGump)(int32_t x, int32_t y) = [](int32_t, int32_t) -> CGump* {
        return nullptr;
    };
    void (*rebuildSkillGump)(CGump* skills) = [](CGump*) {};
    // The options window's friend rows that show the name are drawn again in hue.
    void (*recolourFriendRows)(const char* name, uint16_t hue) = [](const char*, uint16_t) {};
    // SetPlayerWarMode; ToggleWarMode.
    void (*setPlayerWarMode)(uint8_t warFlag) = [](uint8_t) {};
    void (*toggleWarMode)() = [] {};
    // CloseMainWindow, which ends the program.
    void (*closeMainWindow)() = [] {};
};

extern HandlerHooks g_HandlerHooks;
