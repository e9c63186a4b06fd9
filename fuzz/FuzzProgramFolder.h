#pragma once
// The program folder that a fuzz target writes its files into, with the application object made
// on it at the first call.
#include <filesystem>
#include <map>
#include <string>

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

// Every file of the folder by its name, with its bytes.
inline std::map<std::string, std::string> FolderFiles(const TempFolder& folder) {
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path()))
        files[entry.path().filename().string()] = folder.Read(entry.path().filename().string());
    return files;
}
