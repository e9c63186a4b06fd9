#include <cstring>
#include <string>
#include <vector>

#include "ShellTest.h"
#include "fixtures/FontsFile.h"
#include "gump/CBarkGump.h"
#include "gump/CGumpManager.h"
#include "ingame/CJournal.h"
#include "ingame/CTextInput.h"
#include "ingame/Macros.h"
#include "net/CConnection.h"
#include "net/LoginFlow.h"
#include "shell/CDirectDrawScreen.h"
#include "shell/CMemory.h"
#include "shell/CMouse.h"
#include "world/CFontTable.h"
#include "world/CPlayer.h"
#include "world/CWalker.h"
#include "world/CWorldGrid.h"

namespace {

class CAppTest : public ShellTest {
protected:
    // Font 3, the font of system lines and of the typed line, with every character a 4 x 6 block.
    void OpenFont3() {
        FixtureFont font;
        for (int c = 32; c < 256; ++c) font[static_cast<uint8_t>(c)] = SolidGlyph(4, 6, 0, 0x0421);
        folder.Write("fonts.mul", FontsFile({std::nullopt, std::nullopt, std::nullopt, font}));
        g_FontTable.Construct();
    }
    // keynames.txt naming scan code 0x3B "F1", and macros.txt with one macro on it.
    void WriteOneMacro() {
        std::string names;
        for (int i = 0; i < 0x3B; ++i) names += "k" + std::to_string(i) + "\r\n";
        folder.Write("keynames.txt", names + "F1\r\n");
        folder.Write("macros.txt", "F1 0 0 0\r\nBow \r\n########\r\n");
    }
    // What was sent on the connection since the last call.
    static std::vector<uint8_t> TakeSent() {
        CConnection& c = *g_App->connection;
        std::vector<uint8_t> sent(c.sendBuffer, c.sendBuffer + c.sendFill);
        c.sendFill = 0;
        return sent;
    }
};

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
    WriteOneMacro();
    ConstructApp();
    EXPECT_FALSE(g_App->installFound);
    EXPECT_STREQ(g_App->installFolder, "");
    EXPECT_STREQ(g_App->playerName, "VN Player");
    EXPECT_EQ(g_App->macroCount, 0) << "no macros are loaded";
    EXPECT_TRUE(headless::MessageBoxes().empty()) << "start-up shows the error";
}

TEST_F(CAppTest, DefaultsOfTheApplicationObject) {
    WriteOneMacro();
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
    ASSERT_EQ(app.macroCount, 1) << "the macros are loaded";
    EXPECT_EQ(app.macros->keyData, 0x3Bu << 16);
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

// A walk key becomes the walker's request in its map direction; a character reaches the focus
// gump or else the typed line (here in the world, where the line takes characters).
TEST_F(CAppTest, KeyCommandsGoToTheWalkerTheFocusGumpOrTheTextLine) {
    constexpr int kNone = -1000;
    struct Case {
        bool focus;
        int code;
        int walk;          // the direction of the walk request sent, -1 for none
        const char* line;  // the typed line afterwards
        int gumpKey;       // the code the focus gump got, kNone for none
    };
    const Case cases[] = {
        {false, -8, 3, "", kNone},
        {false, -7, 4, "", kNone},
        {false, -6, 5, "", kNone},
        {false, -5, 2, "", kNone},
        {false, -4, 6, "", kNone},
        {false, -3, 1, "", kNone},
        {false, -2, 0, "", kNone},
        {true, -1, 7, "", kNone},
        {false, 9, -1, "", kNone},
        {true, 9, -1, "", 9},
        {true, 27, -1, "", 27},
        {false, 'a', -1, "a", kNone},
        {true, 'a', -1, "", 'a'},
        {false, 255, -1, "\xFF", kNone},
        // No character: the line's OnChar gets it and has no use for it; nobody walks.
        {false, -9, -1, "", kNone},
    };
    CApp& app = ConstructApp();
    OpenFont3();
    g_GumpManager.Construct();
    app.connection = new CConnection;
    g_WorldGrid.Construct();  // an empty world, where no step can be taken: the walker turns
    app.CreatePlayer();
    g_LoginFlow.inGame = 1;
    app.textInput = new CTextInput;
    LoggingGump* gump = new LoggingGump;
    gump->AddToParent(nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE("code " + std::to_string(c.code) + " focus " + std::to_string(c.focus));
        // A fresh walker, and a player facing away, so that any walk key is a request.
        g_Walker.Construct();
        g_Player->direction = static_cast<uint8_t>((c.walk + 4) & 7);
        app.textInput->line[app.textInput->length = 0] = 0;
        CallLog::log.clear();
        g_GumpManager->focus = c.focus ? gump : nullptr;
        app.HandleKeyCommand(c.code);
        std::vector<uint8_t> walk;
        if (c.walk >= 0) walk = {0x02, static_cast<uint8_t>(c.walk), 0x00};
        EXPECT_EQ(TakeSent(), walk);
        EXPECT_STREQ(app.textInput->line, c.line);
        std::vector<std::string> keys;
        if (c.gumpKey != kNone) keys.push_back("gump.onKey " + std::to_string(c.gumpKey));
        EXPECT_EQ(CallLog::log, keys);
    }
    delete app.textInput;
    app.textInput = nullptr;
    g_GumpManager->focus = nullptr;
    app.HandleKeyCommand('a');  // no text line yet: nothing happens
    EXPECT_TRUE(CallLog::log.empty());
    delete app.connection;
    app.connection = nullptr;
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
    CallLog::log.clear();
    app.HandleKeyCommand(27);
    EXPECT_EQ(first, nullptr);
    EXPECT_EQ(second, nullptr);
    EXPECT_EQ(g_GumpManager->head, stays);
    EXPECT_EQ(g_GumpManager->tail, stays);
    EXPECT_TRUE(CallLog::log.empty()) << "the text line gets no Escape";
}

TEST_F(CAppTest, VersionLineAndMenuTextCommand) {
    CApp& app = ConstructApp();
    OpenFont3();
    g_GumpManager.Construct();
    app.connection = new CConnection;
    PrintVersionLine();
    SendMenuTextCommand();
    // A system line: an ownerless bark in hue 0 and font 3, and its journal line.
    CBarkGump* bark = g_GumpManager->ownerlessBarks;
    ASSERT_NE(bark, nullptr);
    EXPECT_STREQ(bark->text, "VN Version 1.25.");
    EXPECT_EQ(bark->hue, 0);
    EXPECT_EQ(bark->font, 3);
    EXPECT_EQ(bark->older, nullptr);
    ASSERT_EQ(g_Journal.count, 1);
    EXPECT_STREQ(g_Journal.tail->text, "VN Version 1.25.");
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
