#pragma once
// The program folder that a fuzz target writes its files into, with the application object made
// on it at the first call.
#include "platform/headless/Headless.h"
#include "shell/CApp.h"
#include "support/TempFolder.h"

inline TempFolder& FuzzProgramFolder() {
    static TempFolder folder;
    if (!g_App.Exists()) {
        headless::SettingsStore()["ExePath"] = folder.Path() + "/veldrun";
        g_App.Construct();
    }
    return folder;
}
