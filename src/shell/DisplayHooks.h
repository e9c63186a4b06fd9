#pragma once
// What the display calls in parts of the program that are not built yet: the world view and the
// main menu it makes, and the world's redraw.
// Each hook is named after the function it stands for; the defaults do nothing, so that the
// display runs before those parts are plugged in.
#include <cstdint>

class CGump;
class CMapGump;

struct DisplayHooks {
    // new CMapGump, hidden; its constructor links it at top level.
    CMapGump* (*createWorldViewGump)() = [] { return static_cast<CMapGump*>(nullptr); };
    // new CMainMenuGump, not linked; null until it exists.
    CGump* (*newMainMenuGump)() = [] { return static_cast<CGump*>(nullptr); };
    // The world's dirty-rectangle redraw and its whole-view invalidation.
    void (*redrawDirtyRects)() = [] {};
    void (*invalidateView)() = [] {};
};

extern DisplayHooks g_DisplayHooks;
