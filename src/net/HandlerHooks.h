#pragma once
// What the world, movement, character and speech handlers call in parts of the program that
// plug themselves in later: the walker, the terrain map, the light pass, effects, the
// weather, the mobiles' animations and the in-game windows that show status, skills, friends and
// war mode. Each hook is named after the function it stands for; the defaults do nothing and answer
// no, so that the handlers run (and are tested) on their own.
#include <cstdint>

class CGump;
class CMobile;
class CObject;
struct StatusBlock;

struct HandlerHooks {
    // --- effects ---
    // PlayEffect; positions pack x in the low 16 bits and y in the high ones.
    void (*playEffect)(uint8_t type, CMobile* source, CMobile* target, uint16_t art,
                       uint32_t sourceXY, int32_t sourceZ, uint32_t targetXY, int32_t targetZ,
                       uint8_t speed, uint8_t duration, uint8_t reverse, uint8_t bounce,
                       uint8_t fixedDirection, uint8_t explode) =
        [](uint8_t, CMobile*, CMobile*, uint16_t, uint32_t, int32_t, uint32_t, int32_t, uint8_t,
           uint8_t, uint8_t, uint8_t, uint8_t, uint8_t) {};
    // CreateMissileLocToLoc, ObjToLoc, LocToObj or ObjToObj, by which of source and target is
    // set; positions packed as above.
    void (*createMissile)(uint16_t art, CMobile* source, uint32_t sourceXY, int32_t sourceZ,
                          CMobile* target, uint32_t targetXY, int32_t targetZ, uint8_t speed,
                          uint8_t fixedDirection,
                          uint8_t explode) = [](uint16_t, CMobile*, uint32_t, int32_t, CMobile*,
                                                uint32_t, int32_t, uint8_t, uint8_t, uint8_t) {};
    // CWeather::Set.
    void (*setWeather)(uint8_t type, uint8_t count) = [](uint8_t, uint8_t) {};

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
    // SetPlayerWarMode.
    void (*setPlayerWarMode)(uint8_t warFlag) = [](uint8_t) {};
    // CloseMainWindow, which ends the program.
    void (*closeMainWindow)() = [] {};
};

extern HandlerHooks g_HandlerHooks;
