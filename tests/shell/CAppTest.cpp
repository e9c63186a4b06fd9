#include <cstring>
#include <string>
#include <vector>

#include "ShellTest.h"
#include "gump/CGumpManager.h"
#include "net/CConnection.h"
#include "shell/CDirectDrawScreen.h"
#include "shell/CMouse.h"
#include "shell/CMemory.h"

namespace {

class CAppTest : public ShellTest {};

TEST_F(CAppTest, ProgramFolderIsTheFolderOfExePath) {
    struct Case {
        const char* exePath;
        const char* folder;
    };
    const Case cases[] = {
        {"/home/me/veldrun/veldrun", "/home/me/veldrun/"},
        {"/veldrun", "/"},
        {"veldrun", ""},
    };
    for (const Case& c : cases) {
        headless::SettingsStore()["ExePath"] = c.exePath;
        ConstructApp();
        EXPECT_STREQ(g_App->installFolder, c.folder);
        EXPECT_TRUE(g_App->installFound);
    }
    EXPECT_STREQ(g_App->GetDataPath("vn.cfg"), "vn.cfg");
    EXPECT_TRUE(headless::MessageBoxes().empty());
}

TEST_F(CAppTest, WithoutExePathNothingIsRead) {
    headless::SettingsStore().clear();
    folder.Write("vn.cfg", "PlayerName=Ann\r\n");
    ConstructApp();
    EXPECT_FALSE(g_App->installFound);
    EXPECT_STREQ(g_App->installFolder, "");
    EXPECT_STREQ(g_App->playerName, "VN Player");
    EXPECT_TRUE(RecordingHooks::log.empty()) << "no macros are loaded";
    EXPECT_TRUE(headless::MessageBoxes().empty()) << "start-up shows the error";
}

TEST_F(CAppTest, DefaultsOfTheApplicationObject) {
    CApp& app = ConstructApp();
    EXPECT_STREQ(app.playerName, "VN Player");
    EXPECT_EQ(app.frameInterval, 50u);
    EXPECT_EQ(app.speechHue, 946);
    EXPECT_EQ(app.emoteFont, 3);
    EXPECT_EQ(app.maxInstall, 1u);
    EXPECT_EQ(app.fullScreen, 1u);
    EXPECT_EQ(app.warMode, 4u);
    EXPECT_EQ(app.slotSpeechHues[4], 690);
    EXPECT_EQ(app.slotEmoteHues[0], 549);
    EXPECT_EQ(RecordingHooks::log, (std::vector<std::string>{"loadMacros"}));
}

TEST_F(CAppTest, CharDataGivesTheSlotHuesAsFarAsItGoes) {
    struct Case {
        std::string bytes;
        uint16_t speech[5], emote[5];
    };
    const Case cases[] = {
        {std::string("\x01\x00\x02\x00\x03\x00\x04\x00\x05\x01"
                     "\x06\x00\x07\x00\x08\x00\x09\x00\x0A\x80",
                     20),
         {1, 2, 3, 4, 0x105},
         {6, 7, 8, 9, 0x800A}},
        {std::string("\x10\x00\x20\x00\x30\x00\x40", 7),
         {16, 32, 48, 690, 690},
         {549, 549, 549, 549, 549}},
        {"", {690, 690, 690, 690, 690}, {549, 549, 549, 549, 549}},
    };
    for (const Case& c : cases) {
        folder.Write("CharData.mul", c.bytes);
        CApp& app = ConstructApp();
        for (int i = 0; i < 5; ++i) {
            EXPECT_EQ(app.slotSpeechHues[i], c.speech[i]) << "slot " << i;
            EXPECT_EQ(app.slotEmoteHues[i], c.emote[i]) << "slot " << i;
        }
    }
}

TEST_F(CAppTest, DestructorFreesTheServerAndCityLists) {
    CApp& app = ConstructApp();
    app.serverCount = 2;
    app.serverNames = static_cast<char**>(CMemory::Alloc(3 * sizeof(char*), "test"));
    app.serverNames[0] = static_cast<char*>(CMemory::Alloc(8, "test"));
    app.serverNames[1] = static_cast<char*>(CMemory::Alloc(8, "test"));
    app.cityCount = 1;
    app.cityNames = static_cast<char**>(CMemory::Alloc(2 * sizeof(char*), "test"));
    app.cityNames[0] = static_cast<char*>(CMemory::Alloc(8, "test"));
    app.cityValues = static_cast<uint32_t*>(CMemory::Alloc(2 * sizeof(uint32_t), "test"));
    g_App.Destroy();  // the leak checker of the sanitized build sees what is left
}

TEST_F(CAppTest, KeyCommandsGoToTheWalkerTheFocusGumpOrTheTextLine) {
    struct Case {
        bool focus;
        int code;
        const char* call;  // null: nothing is called
    };
    const Case cases[] = {
        {false, -8, "walker.onWalkKey 3"},
        {false, -7, "walker.onWalkKey 4"},
        {false, -6, "walker.onWalkKey 5"},
        {false, -5, "walker.onWalkKey 2"},
        {false, -4, "walker.onWalkKey 6"},
        {false, -3, "walker.onWalkKey 1"},
        {false, -2, "walker.onWalkKey 0"},
        {true, -1, "walker.onWalkKey 7"},
        {false, 9, nullptr},
        {true, 9, "gump.onKey 9"},
        {true, 27, "gump.onKey 27"},
        {false, 'a', "textInput.onChar ok 97"},
        {true, 'a', "gump.onKey 97"},
        {false, -9, "textInput.onChar ok -9"},
        {false, 255, "textInput.onChar ok 255"},
    };
    CApp& app = ConstructApp();
    g_GumpManager.Construct();
    app.textInput = RecordingHooks::textInput;
    LoggingGump* gump = new LoggingGump;
    gump->AddToParent(nullptr);
    for (const Case& c : cases) {
        RecordingHooks::log.clear();
        g_GumpManager->focus = c.focus ? gump : nullptr;
        app.HandleKeyCommand(c.code);
        std::vector<std::string> want;
        if (c.call) want.push_back(c.call);
        EXPECT_EQ(RecordingHooks::log, want) << "code " << c.code << " focus " << c.focus;
    }
    RecordingHooks::log.clear();
    g_GumpManager->focus = nullptr;
    app.textInput = nullptr;
    app.HandleKeyCommand('a');
    EXPECT_TRUE(RecordingHooks::log.empty()) << "no text line yet";
}

// Escape without a focus gump closes every gump that closes on Escape.
TEST_F(CAppTest, EscapeWithoutAFocusGumpClosesTheEscapableGumps) {
    struct StaysOnEscape : LoggingGump {
        bool ClosesOnEscape() override { return false; }
    };
    CApp& app = ConstructApp();
    g_GumpManager.Construct();
    CGump* stays = new StaysOnEscape;
    stays->AddToParent(nullptr);
    GumpRef<> first(new LoggingGump), second(new LoggingGump);
    first->AddToParent(nullptr);
    second->AddToParent(nullptr);
    RecordingHooks::log.clear();
    app.HandleKeyCommand(27);
    EXPECT_EQ(first, nullptr);
    EXPECT_EQ(second, nullptr);
    EXPECT_EQ(g_GumpManager->head, stays);
    EXPECT_EQ(g_GumpManager->tail, stays);
    EXPECT_TRUE(RecordingHooks::log.empty()) << "the text line gets no Escape";
}

TEST_F(CAppTest, VersionLineAndMenuTextCommand) {
    CApp& app = ConstructApp();
    app.connection = new CConnection;
    RecordingHooks::log.clear();
    PrintVersionLine();
    SendMenuTextCommand();
    EXPECT_EQ(RecordingHooks::log,
              (std::vector<std::string>{"showSystemMessage 0 3 VN Version 1.25."}));
    EXPECT_EQ(std::vector<uint8_t>(app.connection->sendBuffer,
                                   app.connection->sendBuffer + app.connection->sendFill),
              (std::vector<uint8_t>{0x12, 0x00, 0x05, 0x43, 0x00}));
    delete app.connection;
    app.connection = nullptr;
}

using CAppDeathTest = CAppTest;

TEST_F(CAppDeathTest, ASecondCopyEndsWithCodeZero) {
    headless::SetLockHeldElsewhere("Veldrun", true);
    EXPECT_EXIT(ConstructApp(), ::testing::ExitedWithCode(0),
                "\\[\\] Another copy of VN is already running!");
}

TEST_F(CAppDeathTest, OutOfMemoryLeavesFullScreenThenEndsWithCodeOne) {
    g_DirectDrawScreen.Construct().fullScreenActive = 1;
    g_Mouse.Construct();
    // At the exit the program is no longer full screen.
    auto run = [] {
        std::atexit([] {
            if (!g_DirectDrawScreen->fullScreenActive) std::fputs("windowed\n", stderr);
        });
        OutOfMemoryHandler();
    };
    EXPECT_EXIT(run(), ::testing::ExitedWithCode(1),
                "\\[Out of memory\\] There is not enough memory to continue execution.  "
                "If you do not have virtual memory enabled, this could be the problem. "
                "Otherwise, you may be low on disk space, or may need to increase the amount of "
                "space allocated for virtual memory.\n*windowed\n");
}

}  // namespace
