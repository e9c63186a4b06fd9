#pragma once
// What the display calls in other parts of the program: the world view and the main menu it
// makes, and the world's redraw. Each hook is named after the function it stands for; the
// defaults call the built parts (the world view gump is not built yet: none is made), and the
// display's tests record the calls in their place.
#include <cstdint>

class CGump;
class CMapGump;

// The built parts' answers, the defaults of their hooks (DisplayHooks.cpp).
CGump* NewMainMenuGump();
void RedrawWorldDirtyRects();
void InvalidateWorldView();

struct DisplayHooks {
    // new CMapGump, hidden; its constructor links it at top level.
    CMapGump* (*createWorldViewGump)() = [] { return static_cast<CMapGump*>(nullptr); };
    // new CMainMenuGump, not linked; null until it exists.
    CGump* (*newMainMenuGump)() = NewMainMenuGump;
    // The world's dirty-rectangle redraw and its whole-view invalidation.
    void (*redrawDirtyRects)() = RedrawWorldDirtyRects;
    void (*invalidateView)() = InvalidateWorldView;
};

extern DisplayHooks g_DisplayHooks;
