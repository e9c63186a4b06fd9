// The whole front end walked with the pointer and the keys through the real screens, over a
// data folder of fixture files and without "autoLogIn", against a scripted login server and
// game server on loopback: from the main menu to playing a character, and through every
// creation screen to the creation message.
#include <gtest/gtest.h>

#include <cstring>

#include "CreationTestKit.h"
#include "fixtures/SkillsFile.h"
#include "gump/CCharCreationGump.h"
#include "gump/CCityChoiceGump.h"
#include "gump/CLoginGump.h"
#include "net/MsgHandlers.h"
#include "peer/FrontEndRoad.h"

namespace {

class FrontEndRoadWalkTest : public CreationFixture {
protected:
    void SetUp() override {
        CreationFixture::SetUp();
        ASSERT_FALSE(g_Config.autoLogIn);
        // Index 8 sorts fourth: the skill list's order is not the file's.
        const char* names[] = {"Alchemy",  "Anatomy", "Animal Lore", "Arms Lore", "Blacksmithy",
                               "Bowcraft", "Camping", "Carpentry",   "Archery",   "Cooking"};
        std::vector<std::optional<fixtures::SkillEntry>> skills;
        for (const char* name : names) skills.push_back(fixtures::SkillEntry{0, name});
        fixtures::WriteSkillsFiles(ProgramFolder(), skills);
        OpenCreation();
        ResetMsgHandlers();
        road.gamePort = game.Port();
        road.cities = {{0, "A", "Inn"}, {1, "B", "Docks"}, {2, "C", "Gate"}, {3, "D", "Farm"}};
        road.characters[0] = {"Ash", ""};
        road.characters[2] = {"Cole", ""};
        g_App->nextLoginKey = road.accountKey;
        g_Config.loginServers.entries[0] = {ScriptedPeer::Address(), login.Port()};
        g_Config.loginServers.count = 1;
    }
    void TearDown() override {
        ResetMsgHandlers();
        CreationFixture::TearDown();
    }

    // Main menu, Play, the account typed in, OK, the server picked: the character list of the
    // game server comes up.
    void WalkToTheCharacterList() {
        // As at start-up: the world view, and without "autoLogIn" the main menu.
        g_Display->CreateWorldView();
        CGump* menu = Manager().mainMenuGump;
        ASSERT_NE(menu, nullptr);
        ASSERT_EQ(menu->visible, 1u);
        ClickAt(254, 188);  // Play
        ASSERT_NE(Manager().acctLoginGump.Get(), nullptr);
        EXPECT_EQ(menu->visible, 0u);
        ClickAt(222, 141);  // the account field
        TypeText(road.account);
        TypeText("\t");
        TypeText(road.password);
        ClickAt(372, 223);  // OK
        ASSERT_TRUE(PollClientUntil([] {
            auto* list = dynamic_cast<CScrollChoiceGump*>(g_GumpManager->modal.Get());
            return list && list->serverList;
        }));
        PickChoice(0);
        EXPECT_EQ(FrontBoxText(), "Connecting... ");
        ASSERT_TRUE(PollClientUntil([] { return g_GumpManager->loginGump != nullptr; }));
        EXPECT_STREQ(g_App->acctId, "wren");
        EXPECT_EQ(Manager().acctLoginGump->visible, 0u);
    }
    // The world entered and the login ended; both servers played their parts.
    void ExpectInTheWorld() {
        ASSERT_TRUE(PollClientUntil([] { return g_LoginFlow.inGame != 0; }));
        EXPECT_EQ(login.Finish(), "");
        EXPECT_EQ(game.Finish(), "");
        EXPECT_EQ(g_App->playerSerial, road.place.serial);
        EXPECT_EQ(g_WorldEnteredFlag, 1u);
        EXPECT_FALSE(Manager().loginGump);
        EXPECT_FALSE(Manager().charCreationGump);
        EXPECT_FALSE(Manager().cityChoiceGump);
    }
    // A press on the thumb at a screen point, a move of dx and the release.
    void DragThumb(int32_t x, int32_t y, int32_t dx) {
        CGump* thumb = Manager().GumpAt(x, y, nullptr, false);
        ASSERT_NE(thumb, nullptr);
        ASSERT_TRUE(thumb->IsThumbGump());
        int32_t localX = x, localY = y;
        CGump::ScreenToLocal(thumb, localX, localY);
        thumb->OnLButtonDown(localX, localY);
        thumb->OnMouseMove(localX + dx, localY);
        thumb->OnLButtonUp(localX + dx, localY);
    }
    static PeerBytes Header(uint8_t id) {
        PeerBytes bytes = {id};
        PutBE(bytes, 0x56454C44, 4);  // the head word
        return bytes;
    }

    ScriptedPeer login, game;
    FrontEndRoad road;
};

TEST_F(FrontEndRoadWalkTest, FromTheMainMenuToPlayingACharacter) {
    PeerBytes play = Header(0x5D);
    PutField(play, "Ash", 30);
    PutField(play, "", 30);
    PutBE(play, 0, 4);           // slot
    PutBE(play, 0x0A000001, 4);  // the machine's address
    ScriptFrontEndLoginServer(login, road);
    ScriptFrontEndGameServer(game, road, play);
    login.Start();
    game.Start();

    WalkToTheCharacterList();
    auto* list = static_cast<CLoginGump*>(Manager().loginGump.Get());
    EXPECT_EQ(list->count, 2);
    ClickAt(370, 135);  // Play
    EXPECT_EQ(FrontBoxText(), "Entering Eldmere... ");
    EXPECT_STREQ(g_App->playerName, "Ash");

    ExpectInTheWorld();
}

TEST_F(FrontEndRoadWalkTest, FromTheCharacterListThroughCreationToTheCreationMessage) {
    PeerBytes create = Header(0x00);
    create.insert(create.end(), {0xFF, 0xFF, 0xFF, 0xFF, 0x00});
    PutField(create, "Brin", 30);
    PutField(create, "pw", 30);
    create.insert(create.end(), {1, 32, 12, 21});  // female; the Blacksmith's stats
    create.insert(create.end(), {4, 33, 5, 33, 8, 34});
    PutBE(create, 1002, 2);                            // skin hue + 1
    PutBE(create, 8252, 2);                            // long hair
    PutBE(create, 1142, 2);                            // hair hue + 1: the last colour group
    PutBE(create, 0, 2);                               // no beard
    PutBE(create, 1102, 2);                            // beard hue + 1
    create.insert(create.end(), {road.server.id, 2});  // the server; city C
    PutBE(create, 1, 4);                               // the free slot between 0 and 2
    PutBE(create, 0x0A000001, 4);
    ASSERT_EQ(create.size(), 100u);
    ScriptFrontEndLoginServer(login, road);
    ScriptFrontEndGameServer(game, road, create);
    login.Start();
    game.Start();

    WalkToTheCharacterList();
    ClickAt(188, 135);  // New
    ASSERT_NE(Manager().charStatGump.Get(), nullptr);
    ClickAt(245, 135);  // the name field
    TypeText("Brin\t");
    TypeText("pw");
    ClickAt(284, 178);  // the professions
    PickChoice(4);      // Blacksmith
    ClickAt(407, 311);  // Next
    ASSERT_NE(Manager().initSkillGump.Get(), nullptr);
    ASSERT_EQ(Manager().initSkillGump->visible, 1u);
    ClickAt(189, 243);  // the third skill's list
    PickChoice(3);      // Archery, skill 8
    ClickAt(379, 304);  // Next
    ASSERT_NE(Manager().charCreationGump.Get(), nullptr);
    ClickAt(285, 201);         // the sex: female
    ClickAt(161, 205);         // the hair styles
    PickChoice(2);             // Long
    DragThumb(155, 252, 200);  // the hair group slider to its right end
    ClickAt(406, 151);         // Next
    ASSERT_NE(Manager().cityChoiceGump.Get(), nullptr);
    ClickAt(275, 209);  // the cities, in the order the shuffle gave them
    int32_t gate = 0;
    while (gate < g_App->cityCount && std::strcmp(g_App->cityNames[gate], "C: Gate") != 0) ++gate;
    ASSERT_LT(gate, g_App->cityCount);
    PickChoice(gate);
    ClickAt(392, 282);  // Done: no tutorial pages, so the character goes at once
    EXPECT_EQ(FrontBoxText(), "Creating character... ");
    EXPECT_EQ(g_App->currentSlot, 1u);

    ExpectInTheWorld();
}

}  // namespace
