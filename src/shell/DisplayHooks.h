#pragma once
// What the display calls through a hook while the start-up's tests record it: the world view
// gump it makes. By default that is the real one.
#include <cstdint>

class CMapGump;

// A new world view gump, hidden (until the login completes) and linked at top level, so that
// every gump linked after it stands in front of it.
CMapGump* MakeWorldViewGump();

struct DisplayHooks {
    CMapGump* (*createWorldViewGump)() = MakeWorldViewGump;
};

extern DisplayHooks g_DisplayHooks;
