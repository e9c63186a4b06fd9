#pragma once
// What the display calls in a part of the program that is not built yet: the world view gump
// it makes. The hook is named after what it stands for; until the world view gump exists none
// is made.
#include <cstdint>

class CMapGump;

struct DisplayHooks {
    // new CMapGump, hidden; its constructor links it at top level.
    CMapGump* (*createWorldViewGump)() = [] { return static_cast<CMapGump*>(nullptr); };
};

extern DisplayHooks g_DisplayHooks;
