#include "shell/DisplayHooks.h"

#include "shell/CDisplay.h"

DisplayHooks g_DisplayHooks;

void DisplayHooks::PresentWithoutGumps(const Rect&, bool present) {
    if (!present) return;
    g_DisplayHooks.tickAnimations();
    PresentFrame();
}
