#pragma once
// What the display calls in parts of the program that are not built yet: the gump classes it
// makes, the world's redraw, the barks and the frame counter.
// Each hook is named after the function it stands for; the defaults do nothing, so that the
// display runs before those parts are plugged in.
#include <cstdint>

class CGump;
class CMapGump;

struct DisplayHooks {
    // new CMapGump, hidden; its constructor links it at top level.
    CMapGump* (*createWorldViewGump)() = [] { return static_cast<CMapGump*>(nullptr); };
    // new CMainMenuGump and new CDeathMenuGump, not linked; null until they exist.
    CGump* (*newMainMenuGump)() = [] { return static_cast<CGump*>(nullptr); };
    CGump* (*newDeathMenuGump)() = [] { return static_cast<CGump*>(nullptr); };
    // An ownerless CBarkGump moved so that its centre is (centreX, centreY).
    void (*showCentredBark)(const char* text, uint16_t hue, uint16_t font, int32_t centreX,
                            int32_t centreY) = [](const char*, uint16_t, uint16_t, int32_t,
                                                  int32_t) {};
    // Empties the list of gump dirty rectangles kept by the bark placement.
    void (*clearBarkDirtyRects)() = [] {};
    // CApp::UpdateFpsDisplay.
    void (*updateFpsDisplay)() = [] {};
    // The world's dirty-rectangle redraw and its whole-view invalidation.
    void (*redrawDirtyRects)() = [] {};
    void (*invalidateView)() = [] {};
};

extern DisplayHooks g_DisplayHooks;
