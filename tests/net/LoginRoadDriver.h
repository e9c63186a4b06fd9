#pragma once
// The player's side of the login road against scripted servers: the fonts the server list is
// measured with, the login server chosen by configuration, the account screen's OK, the pick of
// the first server, and playing the character that the game server lists.
#include "fixtures/FixtureBytes.h"
#include "fixtures/FontsFile.h"
#include "gump/CScrollChoiceGump.h"
#include "net/LoginFlowFixture.h"
#include "net/LoginServer.h"
#include "peer/LoginRoad.h"
#include "world/CFontTable.h"

class LoginRoadDriver : public LoginFlowTest {
protected:
    void SetUp() override {
        LoginFlowTest::SetUp();
        WriteRoadFonts(g_App->installFolder);
        g_FontTable.Construct();
    }
    void TearDown() override {
        g_FontTable.Destroy();
        LoginFlowTest::TearDown();
    }

    // fonts.mul: fonts 0 to 4 show any text in 4 x 6 blocks; font 5 measures the server list's
    // lines, "Aq" being 10 pixels high.
    static void WriteRoadFonts(const std::string& folder) {
        FixtureFont anyText;
        for (int c = 32; c < 256; ++c)
            anyText[static_cast<uint8_t>(c)] = SolidGlyph(4, 6, 0, 0x0421);
        FixtureFont font5;
        font5['A'] = SolidGlyph(6, 10, 0, 0x7FFF);
        font5['q'] = SolidGlyph(6, 10, 0, 0x7FFF);
        std::vector<std::optional<FixtureFont>> fonts(5, anyText);
        fonts.push_back(font5);
        fixtures::WriteFixtureFile(folder, "fonts.mul", FontsFile(fonts));
    }

    static void LoginServerAt(uint16_t port) {
        g_Config.loginServers.entries[0] = {ScriptedPeer::Address(), port};
        g_Config.loginServers.count = 1;
        g_Config.loginServers.current = 0;
    }

    // The account screen's OK with the configured key, then the player's pick of the first
    // server in the list. The message boxes are looked at after every step of the player and
    // every poll.
    static void LogInAndPickTheServer(const LoginRoad& road) {
        g_App->nextLoginKey = road.accountKey;
        ASSERT_EQ(ConnectToLoginServer(), 1);
        RequestAccountLogin(road.account.c_str(), road.password.c_str(), g_App->nextLoginKey);
        NoteMessageBoxes();
        auto serverList = [] {
            NoteMessageBoxes();
            return dynamic_cast<CScrollChoiceGump*>(g_GumpManager->modal.Get());
        };
        ASSERT_TRUE(PollClientUntil([&] { return serverList() != nullptr; }));
        CScrollChoiceGump* list = serverList();
        list->OnLButtonDown(40, 36);
        list->OnIdle();
        NoteMessageBoxes();
    }
    // The game server's list, the play request and the world.
    static void PlayTheCharacter(const LoginRoad& road) {
        ASSERT_TRUE(PollClientUntil([] {
            NoteMessageBoxes();
            return g_GumpManager->loginGump != nullptr;
        }));
        EXPECT_EQ(Rows(ShownList()).at(0), road.character.name + " 0");
        RequestEnterWorld(road.character.name.c_str(), road.character.password.c_str(), 0);
        NoteMessageBoxes();
        ASSERT_TRUE(PollClientUntil([] {
            NoteMessageBoxes();
            return g_LoginFlow.inGame != 0;
        }));
    }
};
