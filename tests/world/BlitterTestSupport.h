#pragma once
// A program folder with a hue table built from it, and the pixel format chosen per test; the
// picture and text state goes back to its defaults afterwards.
#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <optional>

#include "fixtures/DataFileSet.h"
#include "fixtures/DataFilesEnvironment.h"
#include "fixtures/FixtureBytes.h"
#include "fixtures/HuesFile.h"
#include "fixtures/PictureEntries.h"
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

inline FixtureHue TestHue() {
    FixtureHue hue;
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
    // Builds the hue table from hues.mul in the program folder holding entries.
    void MakeHues(const std::map<int, FixtureHue>& entries = {{kTestHueIndex, TestHue()}}) {
        fixtures::WriteFixtureFile(g_App->installFolder, "hues.mul", HuesFile(entries));
        g_Hues.Construct();
    }
    static void Use565(bool on) { g_Config.use565 = on; }
};

// The data files in a program folder, with the picture files written by each test before it
// opens them.
struct PictureFilesTest : BlitterTest {
    std::optional<fixtures::DataFilesEnvironment> files;

    void SetUp() override {
        BlitterTest::SetUp();
        files.emplace();
        fixtures::WriteMinimalDataFiles(files->ProgramFolder());
    }
    void TearDown() override {
        files.reset();
        BlitterTest::TearDown();
    }
    void OpenGumps(const std::map<uint32_t, PictureEntry>& gumps) {
        WriteGumpFiles(files->ProgramFolder(), gumps);
        files->Open();
    }
    void OpenArt(const std::map<uint32_t, PictureEntry>& art, uint32_t count = 0) {
        WriteArtFiles(files->ProgramFolder(), art, count);
        files->Open();
    }
};
