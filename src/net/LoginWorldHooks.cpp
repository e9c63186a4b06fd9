#include "net/LoginWorldHooks.h"

#include "gump/CGumpManager.h"

LoginWorldHooks g_LoginWorldHooks;

void CloseAllGumps() {
    if (g_GumpManager.Exists()) g_GumpManager->CloseAll();
}

// The manager reads the slot itself (CApp::currentSlot).
void RestoreDesktopOfSlot(uint32_t) {
    if (g_GumpManager.Exists()) g_GumpManager->RestoreDesktop();
}
