#pragma once
// What the world object classes and the drag gump call in other parts of the program: the
// global light, the terrain map's line of sight (by default the map's own, which tests replace),
// the windows that show an object (containers, paperdolls, trades)
// and the mobiles' effects. Each hook is named after the function it stands for; the defaults of
// the parts not built yet change no light and repaint nothing.
#include <cstdint>

class CGump;
class CObject;
class CItem;
class CMobile;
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
    void (*redrawPaperdoll)(CGump* paperdollGump) = [](CGump*) {};
    // The trade gump's own container object's serial; the trade gump forgets a container gump.
    uint32_t (*tradeContainerSerial)(CGump* tradeGump) = [](CGump*) -> uint32_t { return 0; };
    void (*forgetTradeContainer)(CGump* tradeGump, CGump* containerGump) = [](CGump*, CGump*) {};

    // --- mobiles ---
    // Deletes every effect gump attached to the mobile and every missile gump whose object it is.
    void (*deleteEffectsOf)(CMobile* mobile) = [](CMobile*) {};
};

extern ObjectHooks g_ObjectHooks;
