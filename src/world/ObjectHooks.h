#pragma once
// What the world object classes and the drag gump call in other parts of the program: the
// global light, the terrain map's line of sight (by default the map's own, which tests replace),
// and the windows that show an object (containers, paperdolls, shops, spellbooks, boards,
// trades). Each hook is named after the function it stands for; the defaults of
// the parts not built yet change no light and repaint nothing.
#include <cstdint>

class CGump;
class CObject;
class CItem;
struct Rect;

// The terrain map's answer (world/CWorldMap.h).
bool LineOfSight(int32_t fromX, int32_t fromY, int32_t fromZ, int32_t toX, int32_t toY, int32_t toZ,
                 uint32_t mask);

struct ObjectHooks {
    // --- light and redraw ---
    // The global light level moves by delta, then InvalidateView redraws the whole view.
    void (*adjustGlobalLight)(int32_t delta) = [](int32_t) {};

    // --- terrain map ---
    // LineOfSight(start, end, flag mask).
    bool (*lineOfSight)(int32_t x0, int32_t y0, int32_t z0, int32_t x1, int32_t y1, int32_t z1,
                        uint32_t mask) = LineOfSight;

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
};

extern ObjectHooks g_ObjectHooks;
