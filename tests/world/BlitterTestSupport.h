#pragma once
// A program folder with a hue table built from it, and the pixel format chosen per test; the
// picture and text state goes back to its defaults afterwards.
#include <gtest/gtest.h>

#include <cstring>
#include <map>

#include "fixtures/HuesFile.h"
#include "ingame/CHues.h"
#include "platform/headless/Headless.h"
#include "shell/CApp.h"
#include "shell/Config.h"
#include "support/TempFolder.h"
#include "world/CurrentHue.h"

// Hue 5 (entry 4): colour 0 pure green, colour 16 pure blue, colour 31 pure red, the others
// (1, 1, 1).
constexpr int32_t kTestHueIndex = 4;
constexpr uint16_t kHueColour0 = 0x03E0, kHueColour16 = 0x001F, kHueColour31 = 0x7C00;

inline HueSpec TestHue() {
    HueSpec hue;
    for (uint16_t& c : hue.colours) c = 0x0421;
    hue.colours[0] = kHueColour0;
    hue.colours[16] = kHueColour16;
    hue.colours[31] = kHueColour31;
    hue.start = 1;
    hue.end = 0x7FFF;
    hue.name = "Test";
    return hue;
}

struct BlitterTest : ::testing::Test {
    TempFolder folder;

    void SetUp() override {
        headless::Reset();
        g_Config = ConfigSettings{};
        g_App.Construct();
        std::strcpy(g_App->installFolder, folder.Path().c_str());
    }
    void TearDown() override {
        g_Hues.Destroy();
        g_App.Destroy();
        g_Config = ConfigSettings{};
        SetCurrentHue(0);
    }
    // Builds the hue table from hues.mul holding entries.
    void MakeHues(const std::map<int, HueSpec>& entries = {{kTestHueIndex, TestHue()}}) {
        folder.Write("hues.mul", HuesFile(entries));
        g_Hues.Construct();
    }
    static void Use565(bool on) { g_Config.use565 = on; }
};
