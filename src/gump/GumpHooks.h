#pragma once
// What the gump framework calls in other parts of the program. Each hook is named after the
// function it stands for. Those of built parts (barks, the waiting gump, the skill groups, the
// animations, the typed line) call them by default, and the framework's tests put recorders in
// their place; the others (status groups, shops, missiles, the radar, the later windows' ends
// of edit) do nothing and answer no until their parts exist.
#include <cstdint>

class CGump;

// The built parts' answers, the defaults of their hooks.
namespace gumphooks {
uint32_t BarkCreationTick(const CGump* bark);
uint32_t BarkLifetime(const CGump* bark);
CGump* BarkAttachedGump(const CGump* bark);
bool BarkIsNewest(const CGump* bark);
void PlaceBarkChain(CGump* newest);
CGump* NewWaitingGump(int32_t x, int32_t y, const char* text, CGump* showAgain, int32_t buttonKind,
                      bool large, bool exitOnClose);
void LoadSkillGroups();
void TickAnimations();
void EchoTextInput();
}  // namespace gumphooks

struct GumpHooks {
    // --- gump classes of their own parts ---
    // CBarkGump's creationTick, lifetime and attachedGump.
    uint32_t (*barkCreationTick)(const CGump* bark) = gumphooks::BarkCreationTick;
    uint32_t (*barkLifetime)(const CGump* bark) = gumphooks::BarkLifetime;
    CGump* (*barkAttachedGump)(const CGump* bark) = gumphooks::BarkAttachedGump;
    // Whether the bark is the newest of its chain.
    bool (*barkIsNewest)(const CGump* bark) = gumphooks::BarkIsNewest;
    // CBarkGump::Place for each bark of the chain from the newest, then CBarkGump::Restack
    // when the chain belongs to a world object.
    void (*placeBarkChain)(CGump* newest) = gumphooks::PlaceBarkChain;
    // CStatusGump's group: the x of its leftmost and rightmost members and the y of its topmost
    // and bottommost ones; false when the gump is in no group.
    bool (*statusGroupExtremes)(const CGump* status, int32_t& leftmostX, int32_t& rightmostX,
                                int32_t& topmostY, int32_t& bottommostY) =
        [](const CGump*, int32_t&, int32_t&, int32_t&, int32_t&) { return false; };
    // CShopGump's companion bill gump.
    CGump* (*shopBill)(const CGump* shop) = [](const CGump*) -> CGump* { return nullptr; };
    // CMissileGump: moves destX, destY, posX and posY (the gump's x and y are moved already).
    void (*shiftMissile)(CGump* missile, int32_t dx, int32_t dy) = [](CGump*, int32_t, int32_t) {};
    // new CWaitingGump(x, y, text, showAgain, buttonKind, large, exitOnClose), not linked.
    CGump* (*newWaitingGump)(int32_t x, int32_t y, const char* text, CGump* showAgain,
                             int32_t buttonKind, bool large,
                             bool exitOnClose) = gumphooks::NewWaitingGump;
    // The radar gump's per-frame update: re-render when due, blink the player's pixel.
    void (*updateRadar)(CGump* radar) = [](CGump*) {};
    // LoadSkillGroups, from the manager's constructor.
    void (*loadSkillGroups)() = gumphooks::LoadSkillGroups;
    // TickAnimations: the mobiles' animation step of each presented frame.
    void (*tickAnimations)() = gumphooks::TickAnimations;

    // --- finishing the input of a gump that loses the keyboard focus ---
    // CStackGump's redraw without caret; the book's end of edit; the macro key row's redraw;
    // CBBMsgGump::RenderBody; CSkillGump::CommitGroupName.
    void (*redrawStackGump)(CGump* gump) = [](CGump*) {};
    void (*endBookEdit)(CGump* gump) = [](CGump*) {};
    void (*redrawMacroKeyGump)(CGump* gump) = [](CGump*) {};
    void (*renderBBMsgBody)(CGump* gump) = [](CGump*) {};
    void (*commitSkillGroupName)(CGump* gump) = [](CGump*) {};
    // CTextInput::Echo: refresh the typed-text line.
    void (*echoTextInput)() = gumphooks::EchoTextInput;
};

extern GumpHooks g_GumpHooks;
