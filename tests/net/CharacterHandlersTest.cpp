/*
 * Checks what the handlers of character messages do with skills, status, attributes, death,
 * friends, effect sequences and war mode. A test builds a message field by field with MsgBytes,
 * hands it to Feed, and then reads the globals, gumps, shown texts or sent bytes that the handler
 * changed. Within a test the messages build on one another, so a later check often rests on what
 * an earlier message left behind, and reordering the feeds would change what it proves.
 */
#include "gump/CInputControlGump.h"
#include "ingame/CShopGump.h"
#include "ingame/CStatusGump.h"
#include "ingame/CTextInput.h"
#include "net/HandlerTestSupport.h"

namespace {

using CharacterHandlersTest = HandlerTest;

// A top-level gump that answers to one kind query.
class KindGump : public CGump {
public:
    enum Kind { kStatus, kPlain };
    // Linked at top level unless the caller links it.
    KindGump(Kind kind, CRenderObj* gumpOwner, bool link = true)
        : CGump(0, 0, nullptr, gumpOwner, 1, 10, 10), kind_(kind) {
        if (link) AddToParent(nullptr);
    }
    bool IsStatusGump() override { return kind_ == kStatus; }

private:
    Kind kind_;
};

// An entry of the table is a flag byte, a length byte and the name. The length covers the closing
// zero, so the six letters of "Mining" go out with 7.
TEST_F(CharacterHandlersTest, SkillListsWriteTheTables) {
    // The table: two entries, the second name cut at its zero.
    Feed(MsgBytes(0x3A, true)
             .U8(254)
             .U16(2)
             .U8(1)
             .U8(7)
             .Text("Mining", 7)
             .U8(2)
             .U8(6)
             .Text("Cook", 6)
             .Done());
    EXPECT_EQ(SkillCount, 2);
    EXPECT_STREQ(SkillNames[0], "Mining");
    EXPECT_STREQ(SkillNames[1], "Cook");
    EXPECT_EQ(SkillFlags[0], 1);
    EXPECT_EQ(SkillFlags[1], 2);

    // A full list clears every value first; numbers are 1-based, 0 ends, outside 1-50 is passed.
    SkillValues[10] = 77;
    // The pairs read (3, 500), (51, 9), then 0. Number 3 lands at index 2, 51 is passed without
    // ending the list, and the 0 ends it, so the (1, 600) behind it must not reach index 0.
    Feed(MsgBytes(0x3A, true)
             .U8(0)
             .U16(3)
             .U16(500)
             .U16(51)
             .U16(9)
             .U16(0)
             .U16(123)
             .U16(1)
             .U16(600)
             .Done());
    EXPECT_EQ(SkillValues[2], 500);
    EXPECT_EQ(SkillValues[10], 0);
    EXPECT_EQ(SkillValues[0], 0);

    // One value: the number is 0-based; 50 or more is passed over.
    Feed(MsgBytes(0x3A, true).U8(255).U16(3).U16(250).Done());
    Feed(MsgBytes(0x3A, true).U8(255).U16(50).U16(250).Done());
    // Number 3 means index 3 here, while in the full list it meant index 2. The 500 still standing
    // at index 2 shows that a single value neither shifts its number nor clears the others.
    EXPECT_EQ(SkillValues[3], 250);
    EXPECT_EQ(SkillValues[2], 500);
}

TEST_F(CharacterHandlersTest, ASkillTableKeepsAtMostFiftyEntries) {
    MsgBytes msg(0x3A, true);
    msg.U8(254).U16(60);
    for (int i = 0; i < 60; ++i)
        msg.U8(0).U8(2).Text(std::string(1, static_cast<char>('A' + i % 26)), 2);
    Feed(msg.Done());
    EXPECT_EQ(SkillCount, 50);
    // Entry 49 is the last one kept: 49 % 26 is 23, and 'A' + 23 is 'X'. Entries 50 to 59 are
    // present in the message but must not be stored.
    EXPECT_STREQ(SkillNames[49], "X");
}

TEST_F(CharacterHandlersTest, AFullSkillListShowsTheWantedWindow) {
    // Not wanted: no window.
    SkillWindowWanted = false;
    // The end number comes straight after the type byte, so this is a full list without entries,
    // which is still enough to open the window when it is wanted.
    Feed(MsgBytes(0x3A, true).U8(0).U16(0).Done());
    EXPECT_EQ(g_GumpManager->skillGump.Get(), nullptr);

    SkillWindowWanted = true;
    Feed(MsgBytes(0x3A, true).U8(0).U16(0).Done());
    CGump* skills = g_GumpManager->skillGump;
    ASSERT_NE(skills, nullptr);
    EXPECT_TRUE(skills->IsSkillGump());
    EXPECT_EQ(skills->x, 100);
    EXPECT_EQ(skills->y, 100);
    EXPECT_EQ(g_GumpManager->head, skills);
    // Opening the window uses up the request, so a further full list would not raise it again
    // unasked.
    EXPECT_FALSE(SkillWindowWanted);

    // Wanted again while it stands minimised behind another window: it comes forward restored.
    CGump::Minimize(skills);
    // The new gump links itself in front, so the head check below can pass only if the handler
    // brings the skill window forward.
    new KindGump(KindGump::kPlain, nullptr);
    SkillWindowWanted = true;
    Feed(MsgBytes(0x3A, true).U8(0).U16(0).Done());
    EXPECT_EQ(g_GumpManager->head, skills);
    EXPECT_EQ(skills->minimised, 0u);
    EXPECT_EQ(g_GumpManager->skillGump.Get(), skills);
    SkillWindowWanted = false;
}

TEST_F(CharacterHandlersTest, StatusRecordWithoutExtendedFieldsClearsThem) {
    auto* status = new CStatusGump(g_Player, false);
    status->AddToParent(nullptr);
    // A reference into the gump, not a copy, so the same checks see the state after each of the
    // two messages.
    const StatusBlock& taken = status->block;
    auto* shop = new CShopGump(0, 0, new CMobile(0x55, 400, 0));
    shop->AddToParent(nullptr);
    // The byte after the rename flag says that the extended fields follow. Among them the third
    // pair comes before the second: 30 and 31 go to pair 3, 20 and 21 to pair 2.
    auto full = [](uint8_t rename) {
        return MsgBytes(0x11, true)
            .U32(kPlayerSerial)
            .Text("Ardo", 30)
            .U16(40)
            .U16(50)
            .U8(rename)
            .U8(1)
            .U8(1)
            .U16(11)
            .U16(12)
            .U16(13)
            .U16(30)
            .U16(31)
            .U16(20)
            .U16(21)
            .U32(0x00012345)
            .U16(4)
            .U16(5)
            .Done();
    };
    Feed(full(1));
    // The shop shows the whole money, not its low 16 bits.
    EXPECT_EQ(shop->playerMoney, 0x00012345u);
    // Renaming allowed: the editor shows the name, which the gump no longer draws itself.
    ASSERT_NE(status->nameEditor, nullptr);
    EXPECT_STREQ(status->nameEditor->text, "Ardo");
    EXPECT_STREQ(taken.name, "");
    EXPECT_EQ(taken.gender, 1);
    EXPECT_EQ(taken.value3, 13);
    EXPECT_EQ(taken.pair3Maximum, 31);
    EXPECT_EQ(taken.pair2Current, 20);
    EXPECT_EQ(taken.money, 0x00012345u);
    EXPECT_EQ(taken.value5, 5);

    // The last byte is 0, so the record ends here. The extended values of the first message must
    // fall to 0 rather than linger, while pair 1 belongs to the short part and is kept.
    Feed(MsgBytes(0x11, true)
             .U32(kPlayerSerial)
             .Text("Ardo", 30)
             .U16(40)
             .U16(50)
             .U8(0)
             .U8(0)
             .Done());
    // With renaming no longer allowed, the gump draws the name itself again.
    EXPECT_STREQ(taken.name, "Ardo");
    EXPECT_EQ(taken.pair1Current, 40);
    EXPECT_EQ(taken.pair1Maximum, 50);
    EXPECT_EQ(taken.gender, 0);
    EXPECT_EQ(taken.value1, 0);
    EXPECT_EQ(taken.pair2Maximum, 0);
    EXPECT_EQ(taken.pair3Current, 0);
    EXPECT_EQ(taken.money, 0u);
    EXPECT_EQ(taken.value4, 0);
    EXPECT_EQ(shop->playerMoney, 0u);
}

TEST_F(CharacterHandlersTest, AttributesGoToThePlayerAndItsStatusGump) {
    auto* status = new CStatusGump(g_Player, false);
    status->AddToParent(nullptr);
    // Each pair is sent maximum first: 60/50, 40/30 and 20/10.
    Feed(MsgBytes(0x2D).U32(kPlayerSerial).U16(60).U16(50).U16(40).U16(30).U16(20).U16(10).Done());
    Feed(MsgBytes(0xA2).U32(kPlayerSerial).U16(45).U16(44).Done());
    // The serial is not the player's, so this message must change nothing; if it were applied,
    // pair 1 would read 1/1 instead of 60/50.
    Feed(MsgBytes(0xA1).U32(0x777).U16(1).U16(1).Done());
    EXPECT_EQ(g_Player->attributes[0].maximum, 60u);
    EXPECT_EQ(g_Player->attributes[0].current, 50u);
    EXPECT_EQ(g_Player->attributes[1].maximum, 45u);
    EXPECT_EQ(g_Player->attributes[1].current, 44u);
    EXPECT_EQ(g_Player->attributes[2].current, 10u);
    const StatusBlock& b = status->block;
    EXPECT_EQ(b.pair1Maximum, 60);
    EXPECT_EQ(b.pair1Current, 50);
    EXPECT_EQ(b.pair2Maximum, 45);  // the later pair 2 message
    EXPECT_EQ(b.pair2Current, 44);
    EXPECT_EQ(b.pair3Maximum, 20);
    EXPECT_EQ(b.pair3Current, 10);
}

TEST_F(CharacterHandlersTest, DeathMenuActionOneOnlyClosesTheMenu) {
    // War mode is on so that leaving it would show up among the sent bytes, which must stay empty.
    g_Player->warMode = 1;
    CGump* menu = new KindGump(KindGump::kPlain, nullptr);
    g_GumpManager->modal = menu;
    g_Player->AddOverheadText("Ouch", 0, 3, nullptr);
    Feed(MsgBytes(0x2C).U8(1).Done());
    EXPECT_EQ(g_GumpManager->modal.Get(), nullptr);
    EXPECT_FALSE(DeathFadeRunning());
    EXPECT_EQ(Overhead(g_Player), std::vector<std::string>{"Ouch"});
    EXPECT_EQ(Sent(), Bytes{}) << "war mode stays";
}

TEST_F(CharacterHandlersTest, DeathMenuOfADeathStartsTheFadeAndClearsEveryText) {
    g_GumpManager->modal = new KindGump(KindGump::kPlain, nullptr);
    // A second object with its own text shows that the clearing reaches beyond the player.
    Describe(0x200, 0x0190, 101, 101);
    g_World->FindObject(0x200)->AddOverheadText("Die", 0, 3, nullptr);
    g_Player->AddOverheadText("Ouch", 0, 3, nullptr);
    ShowSystemMessage(0, 3, "A line");
    // War mode must be on beforehand for the sent 0x72 message, whose mode byte is 0, to mark a
    // real change.
    g_Player->warMode = 1;
    Feed(MsgBytes(0x2C).U8(0).Done());
    EXPECT_TRUE(DeathFadeRunning());
    EXPECT_EQ(g_GumpManager->modal.Get(), nullptr);
    EXPECT_EQ(Overhead(g_Player), std::vector<std::string>{});
    EXPECT_EQ(Overhead(g_World->FindObject(0x200)), std::vector<std::string>{});
    EXPECT_EQ(SystemLines(), std::vector<std::string>{});
    // Out of war mode, with the application's fighting style (4, 0, 0).
    EXPECT_EQ(Sent(), (Bytes{0x72, 0x00, 0x04, 0x00, 0x00}));
}

TEST_F(CharacterHandlersTest, FriendNotifyTellsOfTheFriendAndRecolours) {
    std::snprintf(g_App->friendNames[2], kNameSize, "%s", "Ann");
    // Any non-zero state counts as online: the 5 is stored as 1.
    Feed(MsgBytes(0x6A).U8(2).U8(5).Done());
    EXPECT_EQ(g_App->friendOnline[2], 1u);
    EXPECT_EQ(SystemLines(), std::vector<std::string>{"Ann is now online."});
    Feed(MsgBytes(0x6A).U8(2).U8(0).Done());
    EXPECT_EQ(g_App->friendOnline[2], 0u);
    // The newest line stands first, so index 0 is the offline message and the online one has moved
    // to index 1.
    EXPECT_EQ(SystemLines()[0], "Ann is now offline.");
    // Slot 20 is passed over: no third line appears.
    Feed(MsgBytes(0x6A).U8(20).U8(1).Done());
    EXPECT_EQ(SystemLines().size(), 2u);
}

TEST_F(CharacterHandlersTest, EffectSequenceStartsAndStopsOnlyInTurn) {
    using Texts = std::vector<std::string>;
    // Action 2 needs a recording under way; without one it only reports.
    Feed(MsgBytes(0x7B).U8(2).Done());
    EXPECT_FALSE(EffectSequenceRecording());
    EXPECT_EQ(MessageBoxes(), Texts{"not sequencing!"});
    Feed(MsgBytes(0x7B).U8(0).Done());
    const CEffectSequence* recorded = RecordedEffectSequence();
    ASSERT_NE(recorded, nullptr);
    Feed(MsgBytes(0x7B).U8(0).Done());
    EXPECT_EQ(RecordedEffectSequence(), recorded);  // the recording under way is kept
    // Message boxes are listed newest first, like the system lines.
    EXPECT_EQ(MessageBoxes(), (Texts{"already sequencing!", "not sequencing!"}));
    // Action 3 ends the recording that action 0 began, and being in turn it adds no message box.
    Feed(MsgBytes(0x7B).U8(3).Done());
    EXPECT_FALSE(EffectSequenceRecording());
    EXPECT_EQ(LiveEffectSequences(), 0u);  // nothing was recorded: it ends at once
    EXPECT_EQ(MessageBoxes().size(), 2u);
}

TEST_F(CharacterHandlersTest, WarModeCombatantAndPlayerReference) {
    // The mode byte 1 shows in the player's war mode while the application's reads 0; the 0x32 two
    // bytes later becomes the fighting style.
    Feed(MsgBytes(0x72).U8(1).U8(0).U8(0x32).U8(0).Done());
    EXPECT_EQ(g_App->warMode, 0u);
    EXPECT_EQ(g_App->fightingStyle, 0x32u);
    EXPECT_EQ(g_Player->warMode, 1u);

    // Of the two serials the second is taken as the combatant; the first is 0 here.
    Feed(MsgBytes(0x2F).U8(0).U32(0).U32(0x200).Done());
    EXPECT_EQ(g_CombatantSerial, 0x200u);

    Feed(MsgBytes(0x30).U32(kPlayerSerial).Done());
    EXPECT_EQ(g_PlayerRefSerial, kPlayerSerial);
    Feed(MsgBytes(0x31).U8(0x73).U8(0).Done());
    EXPECT_EQ(g_PlayerRefSerial, 0u);
}

}  // namespace
