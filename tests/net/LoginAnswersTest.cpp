// The login flow's answers to refusals, deletion answers, login errors, the relay, the entry
// into the world and the end of the login.
#include <cstring>

#include "fixtures/FixtureBytes.h"
#include "gump/CInputGump.h"
#include "ingame/CTextInput.h"
#include "ingame/Macros.h"
#include "net/LoginFlowFixture.h"
#include "peer/ScriptedPeer.h"
#include "shell/CDisplay.h"
#include "shell/CMouse.h"
#include "shell/HWProfile.h"
#include "world/CMapGump.h"
#include "world/CPlayer.h"
#include "world/CWorld.h"
#include "world/CWorldGrid.h"
#include "world/CWorldMap.h"
#include "world/CWorldView.h"
#include "world/ViewOffset.h"

namespace {

using LoginAnswers = LoginFlowTest;

// Shared by the login error codes 3 and 4, by a code outside the known ones, and by a relay whose
// connection fails.
constexpr char kCouldNotAttach[] =
    "The client could not attach to the game server. It must have been taken down, please "
    "wait a few minutes and try again.";

// Each refusal, message 0x82 with a reason byte, puts up a new box that replaces the one before
// and leads back to the account screen.
TEST_F(LoginAnswers, RefusalReasonsShowTheirTextOverTheAccountScreen) {
    struct Case {
        uint8_t reason;
        const char* text;
        // The expected last field of the message record. In this table it is set for reason 9
        // alone.
        bool ends;
    };
    const Case cases[] = {
        {0,
         "This account doesn't exist. If you just created or updated your account on the web "
         "site, it may take a few minutes to be transmitted to Cordane.",
         false},
        {1, "Someone is already using this account.", false},
        {2,
         "Your account has been blocked. Please consult the account web site or call customer "
         "service for details.",
         false},
        {3, "Your account credentials are invalid. Check your user ID and password and try again.",
         false},
        {9,
         "There is some problem communicating with Cordane. Please restart Veldrun and try "
         "again.",
         true},
    };
    for (const Case& c : cases) {
        // A GumpRef reads null once its gump is deleted, so it can be checked after the delivery,
        // where a plain pointer would dangle.
        GumpRef<> before = g_GumpManager->messageGump;
        // Taken before the delivery, because afterwards a null reference could mean either a
        // deleted box or none to begin with, as in the first row.
        bool hadOne = before != nullptr;
        Deliver({0x82, c.reason});
        EXPECT_EQ(LastMessage(), (MessageRecord{c.text, accountScreen, true, c.ends}))
            << int{c.reason};
        EXPECT_EQ(g_GumpManager->messageGump, ShownMessages().messageGumps.back());
        if (hadOne) {
            EXPECT_EQ(before, nullptr) << "the old one is deleted";
        }
    }
    EXPECT_EQ(ShownMessages().messageGumps.size(), 5u);
}

TEST_F(LoginAnswers, DeleteRefusedReasonsNeedTheCharacterList) {
    // A deletion is asked for from the character list, so without that list there is no screen to
    // show the answer over and it is ignored.
    Deliver({0x85, 0});
    EXPECT_TRUE(ShownMessages().messages.empty()) << "no list, nothing shown";
    CLoginGump* list = OpenCharacterList({"Ash"});
    // Reason 5 and the unlisted 200 give the same general text, so an unknown reason still gets an
    // answer.
    const std::pair<uint8_t, const char*> cases[] = {
        {0, "That character password is invalid."},
        {1, "That character does not exist."},
        {2, "That character is being played right now."},
        {3,
         "That character is not old enough to delete. The character must be 24 hours old before "
         "it can be deleted."},
        {4, "That character is currently queued for backup and cannot be deleted."},
        {5, "Couldn't carry out your request."},
        {200, "Couldn't carry out your request."},
    };
    for (const auto& [reason, text] : cases) {
        Deliver({0x85, reason});
        EXPECT_EQ(LastMessage(), (MessageRecord{text, list, true, false})) << int{reason};
    }
}

// Message 0x53 carries an error code. Code 0 changes its text and its ending with the presence of
// the list. Code 1 is left to the tests below, since it alters the list or ends the program.
TEST_F(LoginAnswers, LoginErrorsByCodeWithAndWithoutTheCharacterList) {
    struct Case {
        uint8_t code;
        bool list;
        const char* text;
        bool ends;
    };
    const Case cases[] = {
        {0, false, "You entered an incorrect password.  Closing...", true},
        {0, true, "Incorrect password.", false},
        {2, true, "This character already exists.\nPlaying...", false},
        {3, true, kCouldNotAttach, false},
        {4, false, kCouldNotAttach, false},
        {5, true,
         "Another character from this account is currently online in this world.  You must "
         "either log in as that character or wait for it to time out.",
         false},
        {6, true,
         "An error has occurred in the synchronization between the login servers and this "
         "world.  Please close your client and try again.",
         false},
        {7, true,
         "You have been idle for too long.  If you do not do anything in the next minute, you "
         "will be logged out.",
         false},
        {99, false, kCouldNotAttach, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.code) + (c.list ? " with the list" : " without"));
        // Removes the list of the row before, so that a row without a list really has none.
        // Deleting null on the first row does nothing.
        delete g_GumpManager->loginGump.Get();
        CGump* list = c.list ? OpenCharacterList({"Ash"}) : nullptr;
        // Without a list the could-not-attach text goes back to the account screen.
        CGump* showAgain = list ? list : (c.code == 0 ? nullptr : accountScreen);
        Deliver({0x53, c.code});
        EXPECT_EQ(LastMessage(), (MessageRecord{c.text, showAgain, true, c.ends}));
        EXPECT_EQ(g_GumpManager->messageGump, ShownMessages().messageGumps.back());
    }
}

// Code 1 with the list open takes the current slot's row out and picks a neighbouring slot instead
// of closing anything.
TEST_F(LoginAnswers, MissingCharacterIsRemovedAndTheSlotMovesDown) {
    struct Case {
        uint32_t slot, after;
        std::vector<std::string> rows;  // left in the list
    };
    // Removing slot 2 makes slot 1 current; removing slot 0 leaves 0, since there is none below
    // it. The rows that stay keep their own slot numbers: Cedar is still 2 after Ash is gone.
    const Case cases[] = {{2, 1, {"Ash 0", "Birch 1"}}, {0, 0, {"Birch 1", "Cedar 2"}}};
    for (const Case& c : cases) {
        delete g_GumpManager->loginGump.Get();
        CLoginGump* list = OpenCharacterList({"Ash", "Birch", "Cedar"});
        g_App->currentSlot = c.slot;
        Deliver({0x53, 1});
        EXPECT_EQ(LastMessage(),
                  (MessageRecord{"This character does not exist anymore.  You will have to "
                                 "recreate it.",
                                 list, true, false}));
        EXPECT_EQ(Rows(list), c.rows) << c.slot;
        EXPECT_EQ(g_App->currentSlot, c.after) << c.slot;
    }
}

TEST_F(LoginAnswers, MissingCharacterWithoutAListEndsTheProgramWithCodeZero) {
    // The delivery runs in a child process, so its exit does not stop the test program. The empty
    // pattern accepts whatever it prints.
    EXPECT_EXIT(Deliver({0x53, 1}), ::testing::ExitedWithCode(0), "");
}

// A relay with address 0 means that the server is full. No connection is tried and the player goes
// back to the main menu.
TEST_F(LoginAnswers, ServerFullGoesBackToTheMainMenuAndStopsReconnecting) {
    // Both flags are set beforehand so that clearing them can be seen.
    g_ConnectionSettings.autoReconnect = 1;
    g_LoginFlow.relayed = 1;
    CConnection* login = g_App->connection;
    Deliver(RelayMsg(0, 2593, 0xA1B2C3D4));
    EXPECT_EQ(LastMessage(), (MessageRecord{"The server you have selected is full, sorry for the "
                                            "inconvenience.  Please use another server or try "
                                            "again later.",
                                            mainMenu, true, false}));
    EXPECT_EQ(g_ConnectionSettings.autoReconnect, 0);
    EXPECT_EQ(g_LoginFlow.relayed, 0);
    // The seed is stored even though the relay leads nowhere.
    EXPECT_EQ(g_ConnectionSettings.seed, 0xA1B2C3D4u);
    EXPECT_EQ(g_App->connection, login);
    EXPECT_TRUE(TakeSent().empty());
    EXPECT_EQ(g_GameServerFlag, 0u);
}

// When the relay names the machine's own address, the login connection goes on as the game
// connection. The second login is sent over it at once.
TEST_F(LoginAnswers, RelayToTheMachinesOwnAddressKeepsTheConnection) {
    CConnection* login = g_App->connection;
    Deliver(RelayMsg(kMachine, 2593, 0x01020304));
    EXPECT_EQ(g_App->connection, login);
    // No second connection was made, so there is no old one to set aside.
    EXPECT_EQ(g_LoginFlow.keptLoginConnection, nullptr);
    // Message 0x91 starts with the relay's seed, high byte first. The account name and the
    // password follow in fields of 30 bytes each.
    PeerBytes expected = {0x91, 0x01, 0x02, 0x03, 0x04};
    PutField(expected, "wren", 30);
    PutField(expected, "sesame", 30);
    EXPECT_EQ(TakeSent(), expected);
    EXPECT_EQ(g_LoginFlow.relayed, 1);
    EXPECT_EQ(g_GameServerFlag, 1u);
    EXPECT_EQ(g_ConnectionSettings.seed, 0x01020304u);
}

TEST_F(LoginAnswers, RelayThatCannotAttachEndsOnTheAccountScreen) {
    g_ConnectionSettings.autoReconnect = 1;
    CConnection* login = g_App->connection;
    // Nothing listens on this port, so the attempt to connect fails.
    Deliver(RelayMsg(ScriptedPeer::Address(), UnusedLoopbackPort(), 7));
    EXPECT_EQ(LastMessage(), (MessageRecord{kCouldNotAttach, accountScreen, true, true}));
    EXPECT_EQ(g_App->connection, login) << "the login connection stays current";
    // The connection object stays but its socket is closed, so going on from the account screen
    // needs a new connection.
    EXPECT_FALSE(login->HasSocket());
    EXPECT_EQ(g_ConnectionSettings.autoReconnect, 0) << "nothing is left to reconnect to";
    EXPECT_EQ(g_LoginFlow.relayed, 0);
    EXPECT_TRUE(TakeSent().empty());
}

TEST_F(LoginAnswers, ShortMessagesAreDropped) {
    // The list is open because message 0x85 shows nothing without one even when complete, which
    // would hide a short one being accepted.
    CLoginGump* list = OpenCharacterList({"Ash"});
    PeerBytes enterWorld = EnterWorldMsg({});
    enterWorld.resize(30);  // the last map bound cut short
    // The first three lack their reason or code byte. The relay ends after the first byte of its
    // port, so its seed is missing.
    const PeerBytes cases[] = {{0x82}, {0x85}, {0x53}, {0x8C, 0x7F, 0, 0, 1, 0x0A}, enterWorld};
    for (const PeerBytes& msg : cases) Deliver(msg);
    // Each message would leave its own trace if it were read: a refusal or an error shows a box, a
    // relay stores its seed and the entry sets the world flag.
    EXPECT_TRUE(ShownMessages().messages.empty());
    EXPECT_EQ(ShownList(), list);
    EXPECT_EQ(Rows(list), std::vector<std::string>{"Ash 0"});
    EXPECT_EQ(g_ConnectionSettings.seed, 0u);
    EXPECT_EQ(g_WorldEnteredFlag, 0u);
}

// The world of the game server's entry: a player and one item left from before.
class LoginEnterWorld : public LoginFlowTest {
protected:
    // The login fixture comes up first, then the grid, the view, the world and the map, before the
    // player and the item are made. TearDown takes these four down in the opposite order.
    void SetUp() override {
        LoginFlowTest::SetUp();
        g_WorldGrid.Construct();
        g_WorldView.Construct();
        g_World.Construct();
        g_WorldMap.Construct();
        g_Player = new CPlayer(1, 0, 0);
        // This item belongs to the world before the entry. Its absence afterwards shows that the
        // world was emptied.
        g_World->CreateOrUpdateObject(0x40000009, 0x0EED, 0, 1, 10, 10, 0, 0, 0, 0);
    }
    // The player is released while the world still stands, and the map is reset before it is
    // destroyed.
    void TearDown() override {
        if (g_Player) g_Player->Release();
        g_WorldMap->Reset();
        g_WorldMap.Destroy();
        g_World.Destroy();
        g_WorldView.Destroy();
        g_WorldGrid.Destroy();
        // The view offset is a plain global that outlives the fixture, so it is put back to zero
        // for the next test.
        g_ViewOffset = {};
        LoginFlowTest::TearDown();
    }
};

TEST_F(LoginEnterWorld, EnteringTheWorldPlacesThePlayerAndClearsTheFrontEnd) {
    // Makes sure that the item is there at first, or its absence later would prove nothing.
    ASSERT_NE(g_World->FindObject(0x40000009), nullptr);
    CLoginGump* list = OpenCharacterList({"Ash", "Birch"});
    list->OnChildClick(list->nameFields[1]);  // the player picks Birch
    // These three references get a gump each, so that the entry has something to close in every
    // one of them.
    Screen(g_GumpManager->charCreationGump);
    Screen(g_GumpManager->cityChoiceGump);
    Screen(g_GumpManager->messageGump);
    // Stands for the login connection set aside by a relay. The entry lets go of it, so the test
    // does not delete it.
    g_LoginFlow.keptLoginConnection = new CConnection;
    // A colour other than 0 over the whole buffer, so that the count of 640 * 480 zero pixels
    // below shows that the entry cleared it.
    std::fill(g_Display->backBuffer, g_Display->backBuffer + 640 * 480, 0x7FFF);

    Deliver(EnterWorldMsg({0x00001234, 0x4190, 1500, 1620, 0xFFFB, 3, 0, {7, 0x0102, 6144, 4096}}));

    EXPECT_EQ(g_LoginFlow.keptLoginConnection, nullptr);
    EXPECT_EQ(g_App->playerSerial, 0x1234u);
    EXPECT_EQ(g_WorldMap->bounds, (std::array<uint16_t, 4>{7, 0x0102, 6144, 4096}))
        << "the map keeps the bounds as they came";
    EXPECT_EQ(g_GumpManager->acctLoginGump, accountScreen)
        << "nothing else closes before the login completes";
    EXPECT_EQ(g_World->FindObject(0x40000009), nullptr) << "the world was emptied";
    ASSERT_NE(g_Player, nullptr);
    EXPECT_EQ(g_Player->serial, 0x1234u);
    EXPECT_EQ(g_Player->graphic, 400) << "0x4190 & 0x3FFF";
    EXPECT_EQ(g_Player->x, 1500);
    EXPECT_EQ(g_Player->y, 1620);
    // The height came as 0xFFFB, which is a signed 16-bit value: 65531 - 65536 = -5.
    EXPECT_EQ(g_Player->z, -5);
    EXPECT_EQ(g_Player->drawnZ, -5);
    EXPECT_EQ(g_Player->direction, 3);
    EXPECT_EQ(g_Player->unplaced, 0);
    // The map is centred on the player's position straight away, height included.
    EXPECT_EQ(g_WorldMap->centreX, 1500);
    EXPECT_EQ(g_WorldMap->centreY, 1620);
    EXPECT_EQ(g_WorldMap->centreZ, -5);
    // The name comes from the row picked in the list, since the message built above gives none.
    EXPECT_STREQ(g_App->playerName, "Birch");
    EXPECT_EQ(g_GumpManager->loginGump, nullptr);
    EXPECT_EQ(g_GumpManager->charCreationGump, nullptr);
    EXPECT_EQ(g_GumpManager->cityChoiceGump, nullptr);
    EXPECT_EQ(g_GumpManager->messageGump, nullptr);
    EXPECT_EQ(systemLines, std::vector<std::string>{"0 3 Welcome to Veldrun!"});
    EXPECT_EQ(std::count(g_Display->backBuffer, g_Display->backBuffer + 640 * 480, 0), 640 * 480);
    EXPECT_EQ(g_WorldEnteredFlag, 1u);
    // Entering the world and being in the game are separate steps. The second flag waits for
    // message 0x55, which completes the login.
    EXPECT_EQ(g_LoginFlow.inGame, 0u);
}

// The world view stays hidden at the menus, so no click reaches the world before the login
// completes; from then on a click in the client area goes to it.
TEST_F(LoginAnswers, AClickReachesTheWorldOnlyOnceTheLoginCompletes) {
    g_Mouse.Construct();
    CMapGump* view = MakeWorldViewGump();
    g_Display->worldView = view;
    g_Mouse->OnLButtonDown(320, 240);
    EXPECT_EQ(view->leftDown, 0u) << "before the login";
    // Lets the button go again, so that the press after the login starts from a released mouse.
    g_Mouse->OnLButtonUp(320, 240);

    // Message 0x55 is a single byte. It makes the view visible, and that is what lets the next
    // press through.
    Deliver({0x55});
    EXPECT_EQ(view->visible, 1u);
    g_Mouse->OnLButtonDown(320, 240);
    EXPECT_EQ(view->leftDown, 1u) << "after the login";
    g_Mouse->OnLButtonUp(320, 240);
    EXPECT_EQ(view->leftDown, 0u);

    // The display's pointer is cleared before the view is deleted, so it is not left pointing at
    // freed memory.
    g_Display->worldView = nullptr;
    delete view;
    g_Mouse.Destroy();
}

TEST_F(LoginAnswers, LoginCompleteClosesTheFrontEndRestoresTheSlotsDesktopAndIsInGame) {
    // Slot numbers count from 0 and desktop files from 1, so slot 3 reads desktop.vn4.
    g_App->currentSlot = 3;
    g_Player = new CPlayer(0x01020304, 400, 0);
    CTextInput typed;
    typed.inputGump = new CInputGump("", 0, 3);  // linked at the top level
    // Hidden and moved to x 50 below, so that showing it and putting it at the left edge are both
    // visible changes.
    typed.inputGump->visible = 0;
    // Wherever the line stood, showing it again puts it at the left edge. The macros are
    // loaded again from the program folder.
    typed.inputGump->x = 50;
    g_App->textInput = &typed;
    std::string names;
    // A key's code is its line in this file, counted from 0. The 0x3B filler names, 59 of them,
    // put F1 at code 0x3B.
    for (int i = 0; i < 0x3B; ++i) names += "k" + std::to_string(i) + "\r\n";
    fixtures::WriteFixtureFile(g_App->installFolder, "keynames.txt", names + "F1\r\n");
    // One macro: F1 with its first modifier set, which is checked below as ctrl, then the action
    // Bow. The # line closes the macro.
    fixtures::WriteFixtureFile(g_App->installFolder, "macros.txt", "F1 1 0 0\r\nBow \r\n#\r\n");
    // The desktop of slot 3, desktop.vn4: the player's serial and its paperdoll at (5, 6),
    // which is asked of the server. Slot 0's file, with the status gump, is not read.
    const std::string serial = "\x04\x03\x02\x01";
    // The length 6 is needed because the bytes contain zeros; without it the string would end at
    // the first one. The player's serial 0x01020304 and the coordinates are stored low byte first.
    fixtures::WriteFixtureFile(g_App->installFolder, "desktop.vn4",
                               serial + std::string("\x00\x05\x00\x06\x00\x00", 6));
    fixtures::WriteFixtureFile(g_App->installFolder, "desktop.vn1",
                               serial + std::string("\x01\x05\x00\x06\x00\x00", 6));
    Deliver({0x55});
    // The global points at a local of this test. It is cleared before the checks because a failed
    // ASSERT leaves the function early.
    g_App->textInput = nullptr;
    EXPECT_EQ(g_GumpManager->acctLoginGump, nullptr) << "the front end is closed";
    EXPECT_EQ(g_GumpManager->mainMenuGump, nullptr);
    EXPECT_EQ(g_GumpManager->head, typed.inputGump) << "the typed line stays";
    EXPECT_EQ(typed.inputGump->x, 0);
    // The request is 0x06 and the player's serial, here high byte first, unlike in the desktop
    // file.
    EXPECT_EQ(TakeSent(), (PeerBytes{0x06, 0x01, 0x02, 0x03, 0x04}))
        << "the paperdoll is asked for";
    EXPECT_EQ(g_GumpManager->pendingCount, 1);
    ASSERT_EQ(g_App->macroCount, 1);
    EXPECT_EQ(g_App->macros->ctrl, 1u);
    EXPECT_EQ(typed.inputGump->visible, 1u) << "the typed line shows";
    EXPECT_EQ(g_LoginFlow.inGame, 1u);
    // Closing the front end spares the typed line, so the test has to delete it.
    delete typed.inputGump;
    typed.inputGump = nullptr;
    g_Player->Release();
}

TEST_F(LoginAnswers, RequestsShowTheirWaitingTextAndSendTheirMessage) {
    CLoginGump* list = OpenCharacterList({"Ash"});
    // The city screen has to exist, because the box for creating a character names it as the
    // screen to show again.
    CGump* cities = Screen(g_GumpManager->cityChoiceGump);
    struct Case {
        // The lambdas capture nothing, so they convert to plain function pointers.
        void (*request)();
        MessageRecord shown;
        uint8_t sent;
    };
    const Case cases[] = {
        {[] { RequestAccountLogin("wren", "sesame", 7); },
         {"Verifying Account... ", accountScreen, true, false},
         0x80},
        {[] { RequestEnterWorld("Ash", "pw", 0); },
         {"Entering Eldmere... ", list, true, false},
         0x5D},
        {[] { RequestCreateCharacter(); }, {"Creating character... ", cities, true, false}, 0x00},
    };
    for (const Case& c : cases) {
        GumpRef<> before = g_GumpManager->messageGump;
        bool hadOne = before != nullptr;
        // Each request replaces the box of the one before, so from the second row on the old
        // reference must turn null.
        c.request();
        EXPECT_EQ(LastMessage(), c.shown);
        EXPECT_EQ(g_GumpManager->messageGump, ShownMessages().messageGumps.back());
        // Nothing dismisses the box while the request is pending, so nothing is sent twice.
        CGump* box = g_GumpManager->messageGump;
        EXPECT_FALSE(ButtonShown(box)) << c.shown.text;
        // Key 13 is Enter. With no button shown it must leave the box in place.
        box->OnKey(13);
        EXPECT_EQ(g_GumpManager->messageGump.Get(), box) << c.shown.text;
        if (hadOne) {
            EXPECT_EQ(before, nullptr) << "the old one is deleted";
        }
        PeerBytes sent = TakeSent();
        ASSERT_FALSE(sent.empty());
        EXPECT_EQ(sent[0], c.sent);
    }
    EXPECT_TRUE(g_LoginFlow.characterPlayed);
}

TEST_F(LoginAnswers, MachineRecordsAreAlikeByTheClockTest) {
    struct Case {
        uint16_t a, b;
        int32_t alike;
    };
    // At a clock of 200 a difference of 40 still passes and one of 50 does not, in either order.
    // Two clocks of 0 are equal and yet not alike, so a machine that reports no clock never
    // matches.
    const Case cases[] = {{200, 240, 1}, {240, 200, 1}, {200, 250, 0}, {0, 0, 0}, {300, 300, 1}};
    HWProfile stored{};
    stored.processorType = 3;
    stored.totalRAMInMB = 64;
    std::strcpy(stored.szVideoCardDescrip1, "Card");
    for (const Case& c : cases) {
        HWProfile s = stored, t = stored;
        s.processorClock = c.a;
        t.processorClock = c.b;
        EXPECT_EQ(CompareMachineInfo(s, t), c.alike) << c.a << " " << c.b;
    }
    // Every other field but the processor count must be equal.
    HWProfile s = stored, t = stored;
    // The base record has a clock of 0, which would fail the comparison by itself, so both get a
    // real one.
    s.processorClock = t.processorClock = 200;
    t.nProcessors = 4;
    EXPECT_EQ(CompareMachineInfo(s, t), 1);
    // This byte lies behind the terminator of an empty text. As strings the two are still equal,
    // so the difference shows that the whole array is compared.
    t.szModemDescrip[31] = 'x';
    EXPECT_EQ(CompareMachineInfo(s, t), 0);
    // Starts again from the base record, so that the time zone is the one field that differs, and
    // sets the clock again for the same reason as above.
    t = stored;
    t.processorClock = 200;
    t.timeZoneBias = -60;
    EXPECT_EQ(CompareMachineInfo(s, t), 0);
}

}  // namespace
