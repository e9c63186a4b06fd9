// Running a macro in a small world: what each action sends, and what it does without the
// world, without a last skill, spell or object, and with a modal gump up.
#include "ingame/MacroExecute.h"

#include <string>
#include <vector>

#include "MacroTestKit.h"
#include "gump/CYesNoGump.h"
#include "ingame/ScrollCommand.h"
#include "ingame/SpellTables.h"
#include "world/TargetCursor.h"
#include "world/WorldTestSupport.h"

namespace {

// Builds the expected text message: 0x12, a two-byte length with the high byte first, the type,
// the text and a zero. The length counts the whole message, so "bow" gives 5 + 3 = 8. The high
// byte is fixed at 0, so the text must stay short enough for one byte.
Bytes TextCommand(uint8_t type, const std::string& text) {
    Bytes b{0x12, 0x00, static_cast<uint8_t>(5 + text.size()), type};
    for (char c : text) b.push_back(static_cast<uint8_t>(c));
    b.push_back(0);
    return b;
}

class MacroExecuteTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        // Actions other than Paste need this flag, so the tests start inside the world, and the
        // one about being outside clears it again.
        g_WorldEnteredFlag = 1;
        // -1 stands for no skill or spell used yet. 0 would not do, as it is a valid index for
        // both.
        LastSkill = -1;
        g_LastSpell = -1;
        SetSkills();
    }
    void TearDown() override {
        g_WorldEnteredFlag = 0;
        LastSkill = -1;
        g_LastSpell = -1;
        ClearSkills();
        g_TargetCursor = {};
        WorldTest::TearDown();
    }
    // The application's one macro becomes these actions.
    static void Bind(const std::vector<MacroAction>& actions) {
        // The old list is freed before the new record takes its place. The key fields are left
        // alone, because ExecuteMacro picks a macro by its index and not by its key. The actions
        // passed must fit the record's array.
        DeleteMacroList(g_App->macros);
        auto* m = new MacroRecord;
        for (const MacroAction& a : actions) m->actions[m->count++] = a;
        g_App->macros = m;
        g_App->macroCount = 1;
    }
    static MacroAction A(int32_t code, int32_t argument = 0, const char* text = "") {
        MacroAction a;
        a.code = code;
        a.argument = argument;
        a.text = text;
        return a;
    }
    static Bytes Run(const std::vector<MacroAction>& actions) {
        Bind(actions);
        // Emptying the send buffer first means that Sent() gives only what this run put there.
        g_App->connection->sendFill = 0;
        g_App->ExecuteMacro(0);
        return Sent();
    }
};

TEST_F(MacroExecuteTest, EachActionSendsItsMessage) {
    struct Case {
        const char* what;
        MacroAction action;
        Bytes sent;
    };
    // Say squeezes the two spaces to one, so its length is 8 + 6 + 1 = 15, or 0x0F. Emote puts
    // stars around its text. A skill goes out under its own index, but a spell as its index plus
    // one, so spell 0 is sent as "1".
    const Case cases[] = {
        {"say",
         A(kMacroSay, 0, "hi  you"),
         {0x03, 0x00, 0x0F, 0x00, 0x03, 0xB2, 0x00, 0x03, 'h', 'i', ' ', 'y', 'o', 'u', 0}},
        {"emote",
         A(kMacroEmote, 0, "waves"),
         {0x03, 0x00, 0x10, 0x02, 0x03, 0xB2, 0x00, 0x03, '*', 'w', 'a', 'v', 'e', 's', '*', 0}},
        {"war mode", A(kMacroWarPeace), {0x72, 0x01, 0x04, 0x00, 0x00}},
        {"open door", A(kMacroOpenDoor), TextCommand(0x58, "")},
        {"use skill", A(kMacroUseSkill, 2), TextCommand(0x24, "2 0")},
        {"cast spell", A(kMacroCastSpell, 0), TextCommand(0x56, "1")},
        {"bow", A(kMacroBow), TextCommand(0xC7, "bow")},
        {"salute", A(kMacroSalute), TextCommand(0xC7, "salute")},
        {"paperdoll", A(kMacroOpen, kMacroPaperdoll), {0x06, 0x80, 0x00, 0x01, 0x00}},
        {"skills",
         A(kMacroOpen, kMacroSkills),
         {0x34, 0x56, 0x45, 0x4C, 0x44, 0x05, 0x00, 0x00, 0x01, 0x00}},
        {"spellbook", A(kMacroOpen, kMacroSpellbook), TextCommand(0x43, "")},
        {"backpack without one", A(kMacroOpen, kMacroBackpack), {}},
        {"fighting style", A(kMacroOpen, kMacroFightingStyle), {}},
        {"null", A(kMacroNull), {}},
        {"last skill before any", A(kMacroLastSkill), {}},
        {"last spell before any", A(kMacroLastSpell), {}},
        {"last object before any", A(kMacroLastObject), {}},
    };
    // The cases share one world and run in order. The "last" cases come after UseSkill and
    // CastSpell and still send nothing, so running those two actions does not itself set the
    // remembered values.
    for (const Case& c : cases) EXPECT_EQ(Run({c.action}), c.sent) << c.what;
}

TEST_F(MacroExecuteTest, ActionsRunInOrderAndTheLastOnesAreRemembered) {
    LastSkill = 7;
    g_LastSpell = 12;
    // Both messages lie in the buffer in the order of the actions. Skill 7 keeps its number, while
    // spell 12 goes out as "13".
    EXPECT_EQ(
        Run({A(kMacroLastSkill), A(kMacroLastSpell)}),
        (Bytes{0x12, 0x00, 0x08, 0x24, '7', ' ', '0', 0, 0x12, 0x00, 0x07, 0x56, '1', '3', 0}));
}

TEST_F(MacroExecuteTest, ADeadPlayerAnswersTheDeathMenuBeforeWarMode) {
    // Graphic 402 is what makes the player count as dead here. War mode is on, so the action asks
    // for it to be off, and the third byte of the answer is 0 after the first two for the death
    // menu.
    g_Player->graphic = 402;
    g_Player->warMode = 1;
    EXPECT_EQ(Run({A(kMacroWarPeace)}), (Bytes{0x2C, 0x00, 0x72, 0x00, 0x04, 0x00, 0x00}));
}

TEST_F(MacroExecuteTest, LastObjectUsesItOnlyWhileItIsInTheWorld) {
    Describe(0x40000123, 100, 101, 100);
    g_World->lastObjectUsed = 0x40000123;
    EXPECT_EQ(Run({A(kMacroLastObject)}), (Bytes{0x06, 0x40, 0x00, 0x01, 0x23}));
    // The remembered id alone is not enough: it is looked up in the world first, and an id with no
    // object there sends nothing.
    g_World->lastObjectUsed = 0x40000999;  // gone from the world
    EXPECT_EQ(Run({A(kMacroLastObject)}), Bytes{});
}

TEST_F(MacroExecuteTest, BackpackIsUsedWhenThePlayerWearsOne) {
    Describe(0x40000050, 0x0E75, 100, 100);
    g_Player->layers[21] = g_World->FindObject(0x40000050);
    EXPECT_EQ(Run({A(kMacroOpen, kMacroBackpack)}), (Bytes{0x06, 0x40, 0x00, 0x00, 0x50}));
    // The slot is emptied so that the player no longer points at the object when the world is
    // taken down.
    g_Player->layers[21] = nullptr;
}

TEST_F(MacroExecuteTest, OutsideTheWorldNothingButPasteRuns) {
    g_WorldEnteredFlag = 0;
    EXPECT_EQ(
        Run({A(kMacroBow), A(kMacroWarPeace), A(kMacroOpen, kMacroSpellbook), A(kMacroQuitGame)}),
        Bytes{});
    // QuitGame sends nothing in any case, so the empty gump list is what shows that it did not
    // ask.
    EXPECT_EQ(g_GumpManager->head, nullptr);
}

TEST_F(MacroExecuteTest, QuitGameAsksOnceAndNotOverAModalGump) {
    Run({A(kMacroQuitGame)});
    CGump* question = g_GumpManager->head;
    ASSERT_NE(question, nullptr);
    EXPECT_STREQ(question->name, "YesNo gump");
    EXPECT_EQ(g_GumpManager->modal.Get(), question);
    // The first question is still up and modal, so the second run must leave it in front with no
    // gump behind it.
    Run({A(kMacroQuitGame)});
    EXPECT_EQ(g_GumpManager->head, question);
    EXPECT_EQ(question->next, nullptr) << "no second question";
}

TEST_F(MacroExecuteTest, CloseMinimizeAndMaximizeFindTheirWindow) {
    struct Journal : CGump {
        Journal() : CGump(5, 5, nullptr, nullptr, 1, 10, 10) {}
        bool IsTextGump() override { return true; }
    };
    auto* journal = new Journal;
    journal->AddToParent(nullptr);
    // A distinct x for the minimised state shows that minimising moves the window there and that
    // maximising brings it back to 5.
    journal->minimisedX = 200;
    EXPECT_EQ(FindGumpForMacro(kMacroJournal), journal);
    EXPECT_EQ(FindGumpForMacro(kMacroSkills), nullptr);
    Run({A(kMacroMinimize, kMacroJournal)});
    EXPECT_EQ(journal->minimised, 1u);
    EXPECT_EQ(journal->x, 200);
    Run({A(kMacroMaximize, kMacroJournal)});
    EXPECT_EQ(journal->minimised, 0u);
    EXPECT_EQ(journal->x, 5);
    GumpRef<> alive(journal);
    Run({A(kMacroClose, kMacroJournal)});
    EXPECT_EQ(alive.Get(), nullptr);
    // The window is gone, so the search finds none and Close must cope with that.
    Run({A(kMacroClose, kMacroJournal)});  // nothing left to close
}

TEST_F(MacroExecuteTest, AnIndexPastTheListRunsNothing) {
    Bind({A(kMacroBow)});
    // With one macro only index 0 is valid, so these two stand just outside the list on either
    // side.
    g_App->ExecuteMacro(1);
    g_App->ExecuteMacro(-1);
    EXPECT_EQ(Sent(), Bytes{});
}

// The scroll command: what goes out for what was picked, and the cursor cleared after.
TEST_F(MacroExecuteTest, ScrollCommandsByTypeAndPick) {
    Describe(0x40000005, 100, 101, 102, -5);
    // 0x200 is 512, the number expected in the texts, which carry ids in decimal.
    Describe(0x00000200, 400, 103, 104, 7);
    CRenderObj* item = g_World->FindObject(0x40000005);
    CRenderObj* mobile = g_World->FindObject(0x200);
    struct Case {
        const char* what;
        int32_t type;
        uint32_t scroll;
        CRenderObj* picked;
        Bytes sent;
        bool armed;  // the cursor waited for the pick
    };
    // A scroll id other than 0 goes out as type 0x2F with that id, and 0 as type 0x27 with the
    // word. Type 0 sends at once, type 1 adds the picked object's x, y and z, and type 2 adds the
    // id of a mobile. A type beyond these neither sends nor waits.
    const Case cases[] = {
        {"at once by serial", 0, 7, nullptr, TextCommand(0x2F, "7"), false},
        {"at once by word", 0, 0, nullptr, TextCommand(0x27, "scroll"), false},
        {"a place by serial", 1, 7, item, TextCommand(0x2F, "7 101 102 -5"), true},
        {"a place by word", 1, 0, mobile, TextCommand(0x27, "scroll 103 104 7"), true},
        {"a place, nothing picked", 1, 7, nullptr, {}, true},
        {"a mobile by serial", 2, 7, mobile, TextCommand(0x2F, "7 512"), true},
        {"a mobile by word", 2, 0, mobile, TextCommand(0x27, "scroll 512"), true},
        {"a mobile, an item picked", 2, 7, item, {}, true},
        {"another type", 3, 7, mobile, {}, false},
    };
    for (const Case& c : cases) {
        g_App->connection->sendFill = 0;
        // A fresh cursor for each case, so that a callback left from the one before cannot pass
        // for this one.
        g_TargetCursor = {};
        BeginScrollCommand("scroll", c.type, c.scroll);
        EXPECT_EQ(g_TargetCursor.targetMode, c.armed ? 1u : 0u) << c.what;
        if (c.armed) {
            EXPECT_EQ(g_TargetCursor.targetType, static_cast<uint32_t>(c.type)) << c.what;
            // This has to stop the test on failure, as the next step calls through the pointer.
            ASSERT_EQ(g_TargetCursor.targetCallback, SendScrollCommand) << c.what;
            g_TargetCursor.targetCallback(c.picked);
        }
        EXPECT_EQ(Sent(), c.sent) << c.what;
        // The cursor is cleared even when the pick was unsuitable and nothing was sent, so one
        // pick ends the wait either way.
        EXPECT_EQ(g_TargetCursor.targetMode, 0u) << c.what;
        EXPECT_EQ(g_TargetCursor.targetCallback, nullptr) << c.what;
    }
}

}  // namespace
