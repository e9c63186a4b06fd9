#pragma once
// What the world object classes call in parts of the program that plug themselves in later:
// the light pass, the terrain map, the windows that show an
// object (containers, paperdolls, shops, spellbooks, boards, trades) and the mobiles'
// animations and effects. Each hook is named after the function it stands for; the defaults
// change no light, see everything and repaint nothing, so that the classes run
// (and are tested) before those parts exist.
#include <cstdint>

class CGump;
class CObject;
class CItem;
class CMobile;
struct Rect;

struct ObjectHooks {
    // --- light and redraw ---
    // The global light level moves by delta, then InvalidateView redraws the whole view.
    void (*adjustGlobalLight)(int32_t delta) = [](int32_t) {};

    // --- terrain map ---
    // The terrain map's centre (the player's last confirmed tile); false while there is none,
    // and the player's own position is used then.
    bool (*mapCentre)(int32_t& x, int32_t& y) = [](int32_t&, int32_t&) { return false; };
    // LineOfSight(start, end, flag mask).
    bool (*lineOfSight)(int32_t x0, int32_t y0, int32_t z0, int32_t x1, int32_t y1, int32_t z1,
                        uint32_t mask) = [](int32_t, int32_t, int32_t, int32_t, int32_t, int32_t,
                                            uint32_t) { return true; };

    // --- windows that show an object ---
    void (*redrawContainerItem)(CGump* containerGump, CItem* item) = [](CGump*, CItem*) {};
    // CContainerGump::DrawContents for a rectangle of the container's picture.
    void (*drawContainerContents)(CGump* containerGump, const Rect& area) = [](CGump*,
                                                                               const Rect&) {};
    void (*refreshSpellbook)(CGump* spellbookGump) = [](CGump*) {};
    void (*redrawPaperdoll)(CGump* paperdollGump) = [](CGump*) {};
    // Whether a shop gump is being destroyed; CShopGump::DropQuantity, then RedrawList.
    bool (*shopBeingDestroyed)(CGump* shopGump) = [](CGump*) { return false; };
    void (*dropShopQuantity)(CGump* shopGump, uint32_t serial) = [](CGump*, uint32_t) {};
    // CBBGump::RemoveLine: takes a bulletin-board line gump off its board (which deletes it).
    void (*removeBoardLine)(CGump* lineGump) = [](CGump*) {};
    // The trade gump's own container object's serial; the trade gump forgets a container gump.
    uint32_t (*tradeContainerSerial)(CGump* tradeGump) = [](CGump*) -> uint32_t { return 0; };
    void (*forgetTradeContainer)(CGump* tradeGump, CGump* containerGump) = [](CGump*, CGump*) {};

    // --- mobiles ---
    // Deletes every effect gump attached to the mobile and every missile gump whose object it is.
    void (*deleteEffectsOf)(CMobile* mobile) = [](CMobile*) {};
};

extern ObjectHooks g_ObjectHooks;
