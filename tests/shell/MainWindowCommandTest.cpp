/*
 * Drives the main window with command numbers and key presses and checks what comes of them.
 * SendCommand hands a number straight to the window procedure, so its effect can be checked at
 * once, while an accelerator has to be queued as a key press and pumped. In the command table,
 * sent bytes and message boxes are turned into strings in g_Fake.calls, which must happen before
 * the lists are compared; the other tests read the changed state directly. The cursor test stands
 * outside the fixture and builds what it needs itself.
 */
#include <cstdio>

#include "MainWindowFixture.h"
#include "net/CConnection.h"
#include "shell/CMouse.h"

namespace {

class WindowCommandTest : public MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        CreateWindow();
    }
    // Records the message boxes shown since the last call.
    void RecordBoxes() {
        const auto& boxes = headless::MessageBoxes();
        for (; boxesSeen_ < boxes.size(); ++boxesSeen_)
            Record("box " + boxes[boxesSeen_].caption + ": " + boxes[boxesSeen_].text);
    }
    // Records what the connection was given to send (past what the calls tell), and empties it.
    static void RecordSent() {
        // Messages known to TakeSentCalls become named calls first, and sentSeen stops at the
        // first one it doesn't know. The bytes 12 00 05 43 00 have 43 rather than 24 in fourth
        // place, so they are left for the hex dump below.
        TakeSentCalls();
        CConnection& c = *g_App->connection;
        const auto from = static_cast<int32_t>(g_Fake.sentSeen);
        g_Fake.sentSeen = 0;
        // Nothing is left over: a war-mode request, for example, moves sentSeen to 5 with sendFill
        // at 5, so "toggleWarMode" stands alone without a "sent" entry.
        if (c.sendFill <= from) {
            c.sendFill = 0;
            return;
        }
        std::string sent = "sent";
        for (int32_t i = from; i < c.sendFill; ++i) {
            // A space, two hex digits and the terminating zero fill the four bytes exactly.
            char byte[4];
            std::snprintf(byte, sizeof byte, " %02x", c.sendBuffer[i]);
            sent += byte;
        }
        Record(sent);
        c.sendFill = 0;
    }

private:
    // Index of the first box not yet recorded. The list isn't emptied between commands, so without
    // it the box of 40004 would be recorded again for 40125.
    size_t boxesSeen_ = 0;
};

// The options window's art is missing here, which the gump factory tells for gump 5000.
TEST_F(WindowCommandTest, CommandsAndTheirInGameGate) {
    struct Case {
        uint32_t command;
        std::vector<std::string> outOfGame, inGame;
    };
    // An empty list means that the command must leave no recorded trace, as all of these do before
    // login.
    const Case cases[] = {
        {40004, {}, {"box Error: Missing ClientCfg GUMP art!"}},
        {40125, {}, {"box Error: Missing ClientCfg GUMP art!"}},
        {40120, {}, {"radar gump at 0 0"}},
        {40115, {}, {"toggleWarMode"}},
        {40116, {}, {"sent 12 00 05 43 00"}},
        {40114, {}, {}},
        {40117, {}, {}},
        {12345, {}, {}},
    };
    for (const Case& c : cases) {
        for (bool inGame : {false, true}) {
            SCOPED_TRACE(std::to_string(c.command) + (inGame ? " in game" : " before login"));
            g_Fake.calls.clear();
            g_LoginFlow.inGame = inGame;
            SendCommand(c.command);
            // The position is read before the delete. The window lives on through the whole table,
            // so a radar gump left open would be recorded again for the next command.
            if (CGump* radar = g_GumpManager->radarGump) {
                Record("radar gump at", radar->x, radar->y);
                delete radar;
            }
            RecordSent();
            RecordBoxes();
            EXPECT_EQ(g_Fake.calls, inGame ? c.inGame : c.outOfGame);
        }
    }
}

// The music, sound and footstep switches and the help request work in and out of the world.
TEST_F(WindowCommandTest, SwitchesGoToTheOppositeOfTheirState) {
    for (bool inGame : {false, true}) {
        SCOPED_TRACE(inGame ? "in game" : "before login");
        g_LoginFlow.inGame = inGame;
        // Music and sound start in opposite states, so a command that merely set a fixed value
        // would fail on one of the two presses.
        g_Music->enabled = 1;
        g_SoundSystem->enabled = 0;
        g_FootstepSoundOn = true;
        for (bool firstPress : {true, false}) {
            SendCommand(40073);
            SendCommand(40074);
            SendCommand(40143);
            EXPECT_EQ(g_Music->enabled, firstPress ? 0u : 1u);
            EXPECT_EQ(g_SoundSystem->enabled, firstPress ? 1u : 0u);
            EXPECT_EQ(g_FootstepSoundOn, !firstPress);
        }
        // Cleared on each pass, or the flag left from the pass before login would satisfy the
        // check in game.
        g_HelpRequestArmed = false;
        SendCommand(40140);
        EXPECT_TRUE(g_HelpRequestArmed);
    }
}

TEST_F(WindowCommandTest, MusicAndSoundCommandsDoNothingWithoutTheirPlayers) {
    g_Music.Destroy();
    g_SoundSystem.Destroy();
    SendCommand(40073);
    SendCommand(40074);
    // The commands must not create the players anew either. TearDown calls Destroy on both a
    // second time.
    EXPECT_FALSE(g_Music.Exists());
    EXPECT_FALSE(g_SoundSystem.Exists());
}

TEST_F(WindowCommandTest, ObscenityFilterToggles) {
    SendCommand(40124);
    EXPECT_EQ(g_App->obscenityFilter, 1u);
    SendCommand(40124);
    EXPECT_EQ(g_App->obscenityFilter, 0u);
}

TEST_F(WindowCommandTest, CloseCommandEndsTheLoop) {
    SendCommand(40001);
    // Pump gives -1 when the queue merely runs dry, so 0 shows that the loop really ended, with
    // exit code 0.
    EXPECT_EQ(Pump(), 0);
    EXPECT_EQ(g_ClosingFlag, 1u);
    EXPECT_FALSE(headless::Window().exists);
}

TEST_F(WindowCommandTest, AcceleratorsNeedTheirExactModifiers) {
    struct Case {
        const char* what;
        uint32_t vk, scan;
        Mods mods;
        // Whether the footstep switch is expected to flip, not the state it ends in.
        bool footsteps;
    };
    const Case cases[] = {
        {"Ctrl+Shift+F", 70, 0x21, kCtrlShift, true},
        {"Ctrl+F", 70, 0x21, kCtrl, false},
        {"Ctrl+Alt+Shift+F", 70, 0x21, {true, true, true}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Set again for each case, since Ctrl+Shift+F leaves it false.
        g_FootstepSoundOn = true;
        PushPress(c.vk, KeyData(c.scan), c.mods);
        Pump();
        EXPECT_EQ(!g_FootstepSoundOn, c.footsteps);
    }
}

TEST(SetCursorForKind, PlainForObjectKindsTargetOtherwise) {
    g_App.Construct();
    g_Mouse.Construct();
    g_LoginFlow.inGame = 1;
    const struct {
        // The kinds sit at the edges of two ranges: 1 to 8 and 31 to 38 give type 0, while the
        // neighbours 0, 9, 30 and 39, and also -1, give 17.
        int kind, type;
    } cases[] = {{0, 17},  {1, 0},  {5, 0},  {8, 0},   {9, 17},
                 {30, 17}, {31, 0}, {38, 0}, {39, 17}, {-1, 17}};
    for (const auto& c : cases) {
        g_App->SetCursorForKind(c.kind);
        EXPECT_EQ(g_Mouse->requestedKind.load(), uint32_t(c.type)) << c.kind;
    }
    // No fixture cleans up here, so the inGame set above would otherwise carry over into later
    // tests.
    ResetLoginFlow();
    g_Mouse.Destroy();
    g_App.Destroy();
}

}  // namespace
