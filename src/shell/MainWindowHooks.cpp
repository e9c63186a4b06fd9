#include "shell/MainWindowHooks.h"

#include "gump/CGumpManager.h"

MainWindowHooks g_MainWindowHooks;

void SaveDesktopOfTheManager() {
    if (g_GumpManager.Exists()) g_GumpManager->SaveDesktop();
}

void OpenGumpOfTheManager(int gumpId) {
    if (g_GumpManager.Exists()) g_GumpManager->OpenGump(nullptr, gumpId, nullptr, false);
}
