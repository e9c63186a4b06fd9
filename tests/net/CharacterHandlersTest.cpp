#include "ingame/CTextInput.h"
#include "net/HandlerTestSupport.h"

namespace {

using CharacterHandlersTest = HandlerTest;

// A top-level gump that answers to one kind query.
class KindGump : public CGump {
public:
    enum Kind { kStatus, kShop, kSkills, kPlain };
    // Linked at top level unless the caller links it.
    KindGump(Kind kind, CRenderObj* gumpOwner, bool link = true)
        : CGump(0, 0, nullptr, gumpOwner, 1, 10, 10), kind_(kind) {
        if (link) AddToParent(nullptr);
    }
    bool IsStatusGump() override { return kind_ == kStatus; }
    bool IsShopGump() override { return kind_ == kShop; }
    bool IsSkillGump() override { return kind_ == kSkills; }

private:
    Kind kind_;
};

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
    EXPECT_STREQ(SkillNames[49], "X");
}

TEST_F(CharacterHandlersTest, AFullSkillListShowsTheWantedWindow) {
    static bool wanted = true;
    wanted = true;
    g_HandlerHooks.skillWindowWanted = [] { return wanted; };
    g_HandlerHooks.clearSkillWindowWanted = [] { wanted = false; };
    g_HandlerHooks.newSkillGump = [](int32_t x, int32_t y) -> CGump* {
        Call("new skills " + std::to_string(x) + " " + std::to_string(y));
        return new KindGump(KindGump::kSkills, nullptr, false);
    };
    g_HandlerHooks.rebuildSkillGump = [](CGump*) { Call("rebuild"); };
    Feed(MsgBytes(0x3A, true).U8(0).U16(0).Done());
    ASSERT_NE(g_GumpManager->skillGump.Get(), nullptr);
    EXPECT_FALSE(wanted);
    // Now it exists: a full list and one value rebuild it.
    Feed(MsgBytes(0x3A, true).U8(0).U16(0).Done());
    Feed(MsgBytes(0x3A, true).U8(255).U16(1).U16(5).Done());
    EXPECT_EQ(hookCalls, (std::vector<std::string>{"new skills 100 100", "rebuild", "rebuild"}));
}

TEST_F(CharacterHandlersTest, StatusRecordWithoutExtendedFieldsClearsThem) {
    static StatusBlock taken;
    g_HandlerHooks.statusTakeRecord = [](CGump*, const StatusBlock& block, bool rename) {
        taken = block;
        Call(std::string("status ") + (rename ? "rename" : "fixed"));
    };
    g_HandlerHooks.setShopPlayerMoney = [](CGump*, uint16_t money) {
        Call("money " + std::to_string(money));
    };
    new KindGump(KindGump::kStatus, g_Player);
    new KindGump(KindGump::kShop, nullptr);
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
    EXPECT_EQ(taken.gender, 1);
    EXPECT_EQ(taken.value3, 13);
    EXPECT_EQ(taken.pair3Maximum, 31);
    EXPECT_EQ(taken.pair2Current, 20);
    EXPECT_EQ(taken.money, 0x00012345u);
    EXPECT_EQ(taken.value5, 5);

    Feed(MsgBytes(0x11, true)
             .U32(kPlayerSerial)
             .Text("Ardo", 30)
             .U16(40)
             .U16(50)
             .U8(0)
             .U8(0)
             .Done());
    EXPECT_STREQ(taken.name, "Ardo");
    EXPECT_EQ(taken.pair1Current, 40);
    EXPECT_EQ(taken.pair1Maximum, 50);
    EXPECT_EQ(taken.gender, 0);
    EXPECT_EQ(taken.value1, 0);
    EXPECT_EQ(taken.pair2Maximum, 0);
    EXPECT_EQ(taken.pair3Current, 0);
    EXPECT_EQ(taken.money, 0u);
    EXPECT_EQ(taken.value4, 0);
    // The shop (front-most) comes after the status gump; it takes the money's low 16 bits.
    EXPECT_EQ(hookCalls,
              (std::vector<std::string>{"status rename", "money 9029", "status fixed", "money 0"}));
}

TEST_F(CharacterHandlersTest, AttributesGoToThePlayerAndItsStatusGump) {
    g_HandlerHooks.statusTakePair = [](CGump*, int32_t pair, uint16_t max, uint16_t cur) {
        Call("pair " + std::to_string(pair) + " " + std::to_string(max) + " " +
             std::to_string(cur));
    };
    new KindGump(KindGump::kStatus, g_Player);
    Feed(MsgBytes(0x2D).U32(kPlayerSerial).U16(60).U16(50).U16(40).U16(30).U16(20).U16(10).Done());
    Feed(MsgBytes(0xA2).U32(kPlayerSerial).U16(45).U16(44).Done());
    Feed(MsgBytes(0xA1).U32(0x777).U16(1).U16(1).Done());
    EXPECT_EQ(g_Player->attributes[0].maximum, 60u);
    EXPECT_EQ(g_Player->attributes[0].current, 50u);
    EXPECT_EQ(g_Player->attributes[1].maximum, 45u);
    EXPECT_EQ(g_Player->attributes[1].current, 44u);
    EXPECT_EQ(g_Player->attributes[2].current, 10u);
    EXPECT_EQ(hookCalls, (std::vector<std::string>{"pair 0 60 50", "pair 1 40 30", "pair 2 20 10",
                                                   "pair 1 45 44"}));
}

TEST_F(CharacterHandlersTest, DeathMenuActionOneOnlyClosesTheMenu) {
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
    Describe(0x200, 0x0190, 101, 101);
    g_World->FindObject(0x200)->AddOverheadText("Die", 0, 3, nullptr);
    g_Player->AddOverheadText("Ouch", 0, 3, nullptr);
    ShowSystemMessage(0, 3, "A line");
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
    Feed(MsgBytes(0x6A).U8(2).U8(5).Done());
    EXPECT_EQ(g_App->friendOnline[2], 1u);
    EXPECT_EQ(SystemLines(), std::vector<std::string>{"Ann is now online."});
    Feed(MsgBytes(0x6A).U8(2).U8(0).Done());
    EXPECT_EQ(g_App->friendOnline[2], 0u);
    EXPECT_EQ(SystemLines()[0], "Ann is now offline.");
    Feed(MsgBytes(0x6A).U8(20).U8(1).Done());
    EXPECT_EQ(SystemLines().size(), 2u);
}

TEST_F(CharacterHandlersTest, EffectSequenceStartsAndStopsOnlyInTurn) {
    using Texts = std::vector<std::string>;
    Feed(MsgBytes(0x7B).U8(2).Done());
    EXPECT_FALSE(EffectSequenceRecording());
    EXPECT_EQ(MessageBoxes(), Texts{"not sequencing!"});
    Feed(MsgBytes(0x7B).U8(0).Done());
    const CEffectSequence* recorded = RecordedEffectSequence();
    ASSERT_NE(recorded, nullptr);
    Feed(MsgBytes(0x7B).U8(0).Done());
    EXPECT_EQ(RecordedEffectSequence(), recorded);  // the recording under way is kept
    EXPECT_EQ(MessageBoxes(), (Texts{"already sequencing!", "not sequencing!"}));
    Feed(MsgBytes(0x7B).U8(3).Done());
    EXPECT_FALSE(EffectSequenceRecording());
    EXPECT_EQ(LiveEffectSequences(), 0u);  // nothing was recorded: it ends at once
    EXPECT_EQ(MessageBoxes().size(), 2u);
}

TEST_F(CharacterHandlersTest, WarModeCombatantAndPlayerReference) {
    g_HandlerHooks.setPlayerWarMode = [](uint8_t flag) { Call("war " + std::to_string(flag)); };
    Feed(MsgBytes(0x72).U8(1).U8(0).U8(0x32).U8(0).Done());
    EXPECT_EQ(g_App->warMode, 0u);
    EXPECT_EQ(g_App->fightingStyle, 0x32u);
    EXPECT_EQ(hookCalls, std::vector<std::string>{"war 1"});

    Feed(MsgBytes(0x2F).U8(0).U32(0).U32(0x200).Done());
    EXPECT_EQ(g_WorldHooks.combatantSerial(), 0x200u);

    Feed(MsgBytes(0x30).U32(kPlayerSerial).Done());
    EXPECT_EQ(g_PlayerRefSerial, kPlayerSerial);
    Feed(MsgBytes(0x31).U8(0x73).U8(0).Done());
    EXPECT_EQ(g_PlayerRefSerial, 0u);
}

}  // namespace
