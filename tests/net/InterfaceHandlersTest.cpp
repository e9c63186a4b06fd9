// The server opening windows by gump id, paperdolls and trades.
#include <string>

#include "gump/CToggleControlGump.h"
#include "ingame/CContainerGump.h"
#include "ingame/CPaperdollGump.h"
#include "ingame/CTradeGump.h"
#include "net/HandlerTestSupport.h"

namespace {

// SetUp describes these two objects. Messages that need an unknown object use serials such as
// 0x40000999 or 0x00000777, which no test here describes.
constexpr uint32_t kMobileSerial = 0x00000201;
constexpr uint32_t kChestSerial = 0x40000050;
constexpr uint16_t kChest = 0x0E76;

// A test feeds a server message in and reads its effect back from the gump list, from an object's
// openGump link or from the bytes sent in answer. SetUp adds one mobile and one container to open
// windows for.
class InterfaceHandlersTest : public HandlerTest {
protected:
    void SetUp() override {
        HandlerTest::SetUp();
        SetTileFlags(kChest, kTileFlagContainer);
        Describe(kMobileSerial, 0x0190, 101, 101);
        Describe(kChestSerial, kChest, 101, 100);
    }
    // Message 0x24 is the serial followed by a 16-bit window id, with no length in it, unlike the
    // trade message 0x6F built further down.
    static Bytes OpenGump(uint32_t serial, uint16_t id) {
        return MsgBytes(0x24).U32(serial).U16(id).Done();
    }
    // Walks the list from its head, so the first name is the front window. Bark gumps are skipped,
    // so speech on screen does not upset the counts.
    static std::vector<std::string> Windows() {
        std::vector<std::string> names;
        for (CGump* g = g_GumpManager->head; g; g = g->next)
            if (!g->IsBarkGump()) names.push_back(g->name);
        return names;
    }
    // The cast is unchecked and the result is null once the chest has left the world, so use it
    // only while the chest from SetUp is there.
    static CContainer* Chest() {
        return static_cast<CContainer*>(g_World->FindObject(kChestSerial));
    }
};

TEST_F(InterfaceHandlersTest, OpenGumpOpensWhatItsSerialAndIdAsk) {
    using Names = std::vector<std::string>;
    struct Case {
        const char* what;
        uint32_t serial;
        uint16_t id;
        Names windows;  // front first
    };
    // Serial 0xFFFFFFFF stands for no object. The radar row passes serial 1, which is no described
    // object either: for id 5010 the serial works as a switch, and 0 closes the radar.
    const Case cases[] = {
        {"no object: by id alone", 0xFFFFFFFF, 1234, {"normal gump"}},
        {"no object: a window that needs one opens not", 0xFFFFFFFF, 10, {}},
        {"no object: nor a status gump", 0xFFFFFFFF, 8, {}},
        {"an unknown serial opens nothing", 0x40000999, 60, {}},
        {"a mobile's paperdoll", kMobileSerial, 10, {"paperdoll gump"}},
        {"a vendor's shop, once, its bill brought along",
         kMobileSerial,
         48,
         {"bill gump", "shop gump"}},
        {"a container", kChestSerial, 61, {"container gump"}},
        {"a spellbook", kChestSerial, 0xFFFF, {"spellbook gump"}},
        {"the small radar", 1, 5010, {"radar gump"}},
    };
    for (const Case& c : cases) {
        // Without this the windows of the row before would still be listed, and each row expects
        // exactly its own.
        g_GumpManager->CloseAll();
        Feed(OpenGump(c.serial, c.id));
        EXPECT_EQ(Windows(), c.windows) << c.what;
    }
}

TEST_F(InterfaceHandlersTest, APaperdollOrAShopStaysInTheMobilesLink) {
    CMobile* mobile = Mobile(kMobileSerial);
    Feed(OpenGump(kMobileSerial, 10));
    ASSERT_NE(mobile->openGump.Get(), nullptr);
    EXPECT_TRUE(mobile->openGump->IsPaperdollGump());
    // Asking twice must find the window through the mobile's link; a second paperdoll would make
    // the count 2.
    Feed(OpenGump(kMobileSerial, 10));
    EXPECT_EQ(Windows().size(), 1u);
    g_GumpManager->CloseAll();
    // The shop takes the same link the paperdoll had, so one mobile has one such window at a time
    // in openGump.
    Feed(OpenGump(kMobileSerial, 48));
    ASSERT_NE(mobile->openGump.Get(), nullptr);
    EXPECT_TRUE(mobile->openGump->IsShopGump());
    // A shop asked for without an owner neither opens nor closes the one open.
    Feed(OpenGump(0xFFFFFFFF, 48));
    EXPECT_EQ(Windows(), (std::vector<std::string>{"bill gump", "shop gump"}));
}

TEST_F(InterfaceHandlersTest, ASpellbookAlreadyOpenIsRedrawnNotOpenedTwice) {
    Feed(OpenGump(kChestSerial, 0xFFFF));
    // Kept as a plain pointer so that the check after the second message can tell the same book
    // from a new one under the same name.
    CGump* book = Chest()->openGump;
    ASSERT_NE(book, nullptr);
    ASSERT_TRUE(book->IsSpellbookGump());
    Feed(OpenGump(kChestSerial, 0xFFFF));
    EXPECT_EQ(Windows(), std::vector<std::string>{"spellbook gump"});
    EXPECT_EQ(Chest()->openGump.Get(), book);
    // Without a known object there is no spellbook.
    g_GumpManager->CloseAll();
    Feed(OpenGump(0x40000999, 0xFFFF));
    EXPECT_EQ(Windows(), std::vector<std::string>{});
}

TEST_F(InterfaceHandlersTest, ARadarWithSerialZeroCloses) {
    Feed(OpenGump(1, 5010));
    ASSERT_NE(g_GumpManager->radarGump.Get(), nullptr);
    // Same id as above, but serial 0 turns the radar off and also empties the manager's reference
    // to it.
    Feed(OpenGump(0, 5010));
    EXPECT_EQ(g_GumpManager->radarGump.Get(), nullptr);
    EXPECT_EQ(Windows(), std::vector<std::string>{});
}

TEST_F(InterfaceHandlersTest, AContainerOpenedAgainComesToTheFront) {
    Feed(OpenGump(kChestSerial, 61));
    CGump* gump = Chest()->openGump;
    ASSERT_NE(gump, nullptr);
    Feed(OpenGump(1234, 1234));  // unknown: nothing
    (new CGump(0, 0, nullptr, nullptr, 1, 5, 5))->AddToParent(nullptr);
    // A plain gump was just added in front of the container, so the container can be at the head
    // again only if this message moved it there.
    Feed(OpenGump(kChestSerial, 61));
    EXPECT_EQ(g_GumpManager->head, gump);
    EXPECT_EQ(Chest()->openGump.Get(), gump);
    EXPECT_EQ(Windows().size(), 2u);
}

TEST_F(InterfaceHandlersTest, OpenPaperdollOpensOneAndBringsItBack) {
    // Sixty characters fill the title field with no terminator. The last place is needed for the
    // terminator, so 59 are kept.
    std::string title(60, 'T');
    Feed(MsgBytes(0x88).U32(kMobileSerial).Text(title, 60).U8(1).Done());
    ASSERT_EQ(Windows(), std::vector<std::string>{"paperdoll gump"});
    auto* paperdoll = static_cast<CPaperdollGump*>(g_GumpManager->head);
    EXPECT_EQ(std::string(paperdoll->title), std::string(59, 'T'));
    EXPECT_EQ(paperdoll->owner, Mobile(kMobileSerial));
    // Minimised and then covered by another gump, so that the second message has both to undo: the
    // paperdoll must come to the front and be restored.
    CGump::Minimize(paperdoll);
    (new CGump(0, 0, nullptr, nullptr, 1, 5, 5))->AddToParent(nullptr);
    Feed(MsgBytes(0x88).U32(kMobileSerial).Text("x", 60).U8(0).Done());
    EXPECT_EQ(g_GumpManager->head, paperdoll);
    EXPECT_EQ(paperdoll->minimised, 0u);
    EXPECT_EQ(Windows().size(), 2u);
    // An item, or no object at all, has no paperdoll.
    g_GumpManager->CloseAll();
    Feed(MsgBytes(0x88).U32(kChestSerial).Text("x", 60).U8(0).Done());
    Feed(MsgBytes(0x88).U32(0xFFFFFFFF).Text("x", 60).U8(0).Done());
    EXPECT_EQ(Windows(), std::vector<std::string>{});
}

// Adds the two containers of a trade, one for each side's offer, which a start message names by
// serial.
class TradeHandlersTest : public InterfaceHandlersTest {
protected:
    static constexpr uint32_t kOwnOffer = 0x40000060, kTheirOffer = 0x40000061;
    void SetUp() override {
        InterfaceHandlersTest::SetUp();
        Describe(kOwnOffer, kChest, 100, 100);
        Describe(kTheirOffer, kChest, 100, 100);
    }
    // Builds message 0x6F, whose length is part of it. Without a name the flag byte is 0 and no
    // text follows, which makes 1 + 2 + 1 + 4 + 4 + 4 + 1 = 17 bytes.
    static Bytes Trade(uint8_t action, uint32_t serial, uint32_t a, uint32_t b,
                       const char* name = nullptr) {
        MsgBytes m(0x6F, true);
        m.U8(action).U32(serial).U32(a).U32(b).U8(name ? 1 : 0);
        if (name) m.Text(name);
        return m.Done();
    }
    // Looks at the front window alone, so a trade behind another window reads as null. The name is
    // compared before the cast because the head can be a gump of another kind.
    static CTradeGump* OpenTrade() {
        CGump* head = g_GumpManager->head;
        return head && std::string(head->name) == "trade gump" ? static_cast<CTradeGump*>(head)
                                                               : nullptr;
    }
};

TEST_F(TradeHandlersTest, AStartOpensTheTradeWithItsNameAndTheUpdatesSetTheBoxes) {
    Feed(Trade(0, kMobileSerial, kOwnOffer, kTheirOffer, "Bob"));
    CTradeGump* trade = OpenTrade();
    ASSERT_NE(trade, nullptr);
    EXPECT_STREQ(trade->partnerName, "Bob");
    EXPECT_EQ(trade->OwnContainerSerial(), kOwnOffer);
    // An update finds the trade by either container. The first value sets the own box and the
    // second the partner's, whichever container was named.
    Feed(Trade(2, kTheirOffer, 1, 0));
    EXPECT_EQ(trade->ownAccept->state, 1u);
    EXPECT_EQ(trade->partnerAccept->state, 0u);
    // The 7 shows that a nonzero value is stored as 1.
    Feed(Trade(2, kOwnOffer, 0, 7));
    EXPECT_EQ(trade->ownAccept->state, 0u);
    EXPECT_EQ(trade->partnerAccept->state, 1u);
    Feed(Trade(3, kOwnOffer, 1, 1));  // no such action
    // The ignored message carried 1 for both boxes, so a 0 here proves that it was not taken for
    // an update.
    EXPECT_EQ(trade->ownAccept->state, 0u);
    EXPECT_TRUE(Sent().empty());
    Feed(Trade(1, kOwnOffer, 0, 0));
    EXPECT_EQ(OpenTrade(), nullptr);
    EXPECT_EQ(g_World->FindObject(kOwnOffer), nullptr);
}

TEST_F(TradeHandlersTest, ANameMayBeAbsentAndALongOneIsCut) {
    Feed(Trade(0, kMobileSerial, kOwnOffer, kTheirOffer));
    ASSERT_NE(OpenTrade(), nullptr);
    EXPECT_STREQ(OpenTrade()->partnerName, "");
    delete OpenTrade();
    // The containers are described again so that the second start finds both, whatever closing the
    // first trade took out of the world.
    Describe(kOwnOffer, kChest, 100, 100);
    Describe(kTheirOffer, kChest, 100, 100);
    const std::string longName(50, 'n');
    Feed(Trade(0, kMobileSerial, kOwnOffer, kTheirOffer, longName.c_str()));
    ASSERT_NE(OpenTrade(), nullptr);
    EXPECT_EQ(std::string(OpenTrade()->partnerName), std::string(31, 'n'));
    // The flag set but no name in the message: none.
    delete OpenTrade();
    Feed(
        MsgBytes(0x6F, true).U8(0).U32(kMobileSerial).U32(kOwnOffer).U32(kTheirOffer).U8(1).Done());
    ASSERT_NE(OpenTrade(), nullptr);
    EXPECT_STREQ(OpenTrade()->partnerName, "");
}

TEST_F(TradeHandlersTest, AnUnknownOrIgnoredPartnerOpensNoTrade) {
    Feed(Trade(0, 0x00000777, kOwnOffer, kTheirOffer, "Who"));
    // The chest is a known object but no mobile, so it cannot be a partner. Neither start is
    // answered.
    Feed(Trade(0, kChestSerial, kOwnOffer, kTheirOffer, "Box"));
    EXPECT_EQ(OpenTrade(), nullptr);
    EXPECT_TRUE(Sent().empty());
    // The serial counts as ignored once ignoreCount covers its entry, so both are set.
    g_App->ignoreSerials[0] = kMobileSerial;
    g_App->ignoreCount = 1;
    Feed(Trade(0, kMobileSerial, kOwnOffer, kTheirOffer, "Bob"));
    EXPECT_EQ(OpenTrade(), nullptr);
    // The answer is a cancel, action 1, naming the own container 0x40000060. Its length 0x11 is
    // 17, the size of a trade message without a name.
    EXPECT_EQ(Sent(),
              (Bytes{0x6F, 0x00, 0x11, 0x01, 0x40, 0x00, 0x00, 0x60, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
}

TEST_F(TradeHandlersTest, ACancelOrUpdateForAContainerOutsideATradeChangesNothing) {
    // An ordinary container window is open, so a cancel that closed any container's window would
    // be noticed.
    Feed(OpenGump(kChestSerial, 61));
    Feed(Trade(1, kChestSerial, 0, 0));
    Feed(Trade(2, kChestSerial, 1, 1));
    Feed(Trade(1, 0x40000999, 0, 0));
    EXPECT_EQ(Windows(), std::vector<std::string>{"container gump"});
    // A message too short for its fields is dropped.
    Feed(Trade(0, kMobileSerial, kOwnOffer, kTheirOffer, nullptr));
    // The complete message just before does open a trade. It is removed here so that the null
    // below can come only from the shortness of the next one.
    delete OpenTrade();
    Feed(MsgBytes(0x6F, true).U8(0).U32(kMobileSerial).U32(kOwnOffer).Done());
    EXPECT_EQ(OpenTrade(), nullptr);
}

}  // namespace
