// The front end walked with the pointer and the keys against a scripted login server: Play on
// the main menu, the account typed into the login screen, OK, and the server list that the
// login server's answer brings up.
#include <gtest/gtest.h>

#include "FrontEndTestKit.h"
#include "gump/CAcctLoginGump.h"
#include "gump/CMainMenuGump.h"
#include "gump/CScrollChoiceGump.h"
#include "net/CConnection.h"
#include "net/ConnectionSettings.h"
#include "net/LoginFlow.h"
#include "net/MsgHandlers.h"
#include "peer/LoginRoad.h"

namespace {

class FrontEndWalkTest : public FrontEndFixture {
protected:
    void SetUp() override {
        FrontEndFixture::SetUp();
        OpenFrontEndArt(std::vector<std::optional<FixtureFont>>(6, BlockFont()));
        ResetMsgHandlers();
        ResetLoginFlow();
        g_Config.chestOpening = false;
        g_App->connection = new CConnection;
    }
    void TearDown() override {
        g_GumpManager.Destroy();
        delete g_App->connection;
        g_App->connection = nullptr;
        ResetLoginFlow();
        ResetMsgHandlers();
        g_Config.loginServers = LoginServerList{};
        g_ConnectionSettings = ConnectionSettings{};
        FrontEndFixture::TearDown();
    }
};

TEST_F(FrontEndWalkTest, PlayTypeTheAccountAndReachTheServerList) {
    LoginRoad road;
    road.accountKey = 0x2A;
    g_App->nextLoginKey = road.accountKey;
    PeerCharacterList list;
    list.loginKey = road.nextKey;
    list.servers = {road.server};
    ScriptedPeer login;
    login.Accept().ExpectBytes(AccountLoginMsg(road)).Send(CharacterListMsg(list));
    login.Start();
    g_Config.loginServers.entries[0] = {ScriptedPeer::Address(), login.Port()};
    g_Config.loginServers.count = 1;

    auto* menu = new CMainMenuGump;
    Manager().mainMenuGump = menu;
    menu->AddToParent(nullptr);

    ClickAt(254, 188);  // Play
    CGump* screen = Manager().acctLoginGump;
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(menu->visible, 0u);

    ClickAt(222, 141);  // the account field
    TypeText(road.account);
    TypeText("\t");
    TypeText(road.password);
    TypeText("\r");  // Enter: OK

    ASSERT_TRUE(PollClientUntil(
        [] { return dynamic_cast<CScrollChoiceGump*>(g_GumpManager->modal.Get()) != nullptr; }));
    EXPECT_EQ(login.Finish(), "");
    EXPECT_STREQ(g_App->acctId, "wren");
    EXPECT_EQ(screen->visible, 0u);
}

}  // namespace
