#include "shell/DisplayHooks.h"

#include "gump/CMainMenuGump.h"
#include "world/DirtyRects.h"
#include "world/RedrawDirtyRects.h"

DisplayHooks g_DisplayHooks;

CGump* NewMainMenuGump() {
    return new CMainMenuGump;
}

void RedrawWorldDirtyRects() {
    RedrawDirtyRects();
}

void InvalidateWorldView() {
    InvalidateView();
}
