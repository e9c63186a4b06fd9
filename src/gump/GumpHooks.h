#pragma once
// What the gump framework calls in parts of the program that are not built yet: status groups,
// shops, missiles, the radar and the later windows' ends of edit. Each hook is named after the
// function it stands for, does nothing and answers no until its part exists.
#include <cstdint>

class CGump;

struct GumpHooks {
    // --- gump classes of their own parts ---
    // CStatusGump's group: the x of its leftmost and rightmost members and the y of its topmost
    // and bottommost ones; false when the gump is in no group.
    bool (*statusGroupExtremes)(const CGump* status, int32_t& leftmostX, int32_t& rightmostX,
                                int32_t& topmostY, int32_t& bottommostY) =
        [](const CGump*, int32_t&, int32_t&, int32_t&, int32_t&) { return false; };
    // CShopGump's companion bill gump.
    CGump* (*shopBill)(const CGump* shop) = [](const CGump*) -> CGump* { return nullptr; };
    // CMissileGump: moves destX, destY, posX and posY (the gump's x and y are moved already).
    void (*shiftMissile)(CGump* missile, int32_t dx, int32_t dy) = [](CGump*, int32_t, int32_t) {};
    // The radar gump's per-frame update: re-render when due, blink the player's pixel.
    void (*updateRadar)(CGump* radar) = [](CGump*) {};

    // --- finishing the input of a gump that loses the keyboard focus ---
    // CStackGump's redraw without caret; the book's end of edit; CBBMsgGump::RenderBody;
    // CSkillGump::CommitGroupName.
    void (*redrawStackGump)(CGump* gump) = [](CGump*) {};
    void (*endBookEdit)(CGump* gump) = [](CGump*) {};
    void (*renderBBMsgBody)(CGump* gump) = [](CGump*) {};
    void (*commitSkillGroupName)(CGump* gump) = [](CGump*) {};
};

extern GumpHooks g_GumpHooks;
