#pragma once
// A display built on a temporary program folder, with the hooks back at their defaults; and one
// whose back buffer a gump manager has made, as at start-up.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "gump/CGumpManager.h"
#include "platform/headless/Headless.h"
#include "shell/CApp.h"
#include "shell/CDisplay.h"
#include "shell/Config.h"
#include "shell/DeathFade.h"
#include "support/TempFolder.h"
#include "world/BackBufferRing.h"

// What the recording hooks saw, in order.
inline std::vector<std::string>& HookLog() {
    static std::vector<std::string> log;
    return log;
}

struct DisplayTest : ::testing::Test {
    TempFolder folder;

    void SetUp() override {
        headless::Reset();
        HookLog().clear();
        g_Config = ConfigSettings{};
        g_RingOffset = 0;
        g_DeathFadeCounter = 0;
        g_App.Construct();
        std::strcpy(g_App->installFolder, folder.Path().c_str());
    }
    void TearDown() override {
        DeleteBackBuffer();
        g_Display.Destroy();
        g_App.Destroy();
        g_Config = ConfigSettings{};
        g_RingOffset = 0;
        g_DeathFadeCounter = 0;
    }
    // Builds the display once the test has written its files.
    CDisplay& MakeDisplay() { return g_Display.Construct(); }
};

struct DisplayWithGumpsTest : DisplayTest {
    void SetUp() override {
        DisplayTest::SetUp();
        MakeDisplay();
        g_GumpManager.Construct();
        g_GumpManager->RecreateMemoryDC();
    }
    void TearDown() override {
        g_GumpManager.Destroy();
        DisplayTest::TearDown();
    }
};
