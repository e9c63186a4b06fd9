#pragma once
// The application in a program folder of its own, with keynames.txt naming a few keys by
// scan code (the other lines "k<code>"), three skills and the spell table.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "ingame/Macros.h"
#include "ingame/SkillTables.h"
#include "platform/headless/Headless.h"
#include "shell/CApp.h"
#include "support/TempFolder.h"

// Scan codes with their keynames.txt names and their virtual keys.
constexpr uint32_t kScanA = 0x1E, kScanF1 = 0x3B, kScanF2 = 0x3C, kScanNum7 = 0x47;

inline std::string KeyNamesText() {
    std::string text;
    for (uint32_t i = 0; i < 89; ++i) {
        const char* name = i == kScanA      ? "A"
                           : i == kScanF1   ? "F1"
                           : i == kScanF2   ? "F2"
                           : i == kScanNum7 ? "Num 7"
                                            : nullptr;
        text += name ? std::string(name) : "k" + std::to_string(i);
        text += "\r\n";
    }
    return text;
}

inline void SetSkills() {
    const char* names[] = {"Alchemy", "Animal Lore", "Begging"};
    SkillCount = 3;
    for (int i = 0; i < 3; ++i) {
        std::snprintf(SkillNames[i], kSkillNameSize, "%s", names[i]);
        SkillFlags[i] = i == 2 ? 0 : 1;
        SkillOrder[i] = static_cast<uint8_t>(i);
    }
}

inline void ClearSkills() {
    SkillCount = 0;
    std::memset(SkillNames, 0, sizeof SkillNames);
    std::memset(SkillFlags, 0, sizeof SkillFlags);
}

class MacroAppTest : public ::testing::Test {
protected:
    void SetUp() override {
        headless::Reset();
        g_App.Construct();
        std::snprintf(g_App->installFolder, sizeof g_App->installFolder, "%s/",
                      folder.Path().c_str());
        folder.Write("keynames.txt", KeyNamesText());
        SetSkills();
    }
    void TearDown() override {
        g_App.Destroy();
        ClearSkills();
        g_KeyNames = KeyNameTable{};
    }

    TempFolder folder;
};
