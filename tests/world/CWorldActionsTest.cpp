/*
 * Drives UseObject, BeginDrag and GetObjectLabel on objects placed near the player, and checks
 * what they leave in the shared world state. Outgoing messages are read from the connection's send
 * buffer, while other effects show in the target cursor, the drag record, the gump list and the
 * journal. These are globals, so a test that makes several calls clears what the earlier ones left
 * before it checks again.
 */
#include <gtest/gtest.h>

#include "WorldTestSupport.h"
#include "gump/CGumpManager.h"
#include "ingame/CJournal.h"
#include "ingame/CStackGump.h"
#include "world/CMapItem.h"
#include "world/TargetCursor.h"

namespace {

// Messages carry the serial high byte first, as 40 00 01 23, while the scroll command spells it in
// decimal digits, 1073742115.
constexpr uint32_t kItem = 0x40000123;
constexpr uint16_t kPlain = 100;
constexpr uint16_t kStackable = 3800;
constexpr uint16_t kMapArt = 5355;

struct WorldActionsTest : WorldTest {
    // The journal's lines, oldest first.
    static std::vector<std::string> Journal() {
        std::vector<std::string> lines;
        for (const JournalEntry* e = g_Journal.head; e; e = e->next) lines.push_back(e->text);
        return lines;
    }
};

// A scroll of type 0 sends its command at once (0x2F with the scroll's serial); types 1 and 2
// arm the target cursor for a place or a mobile.
TEST_F(WorldActionsTest, UsingSendsTheUseMessageOrStartsTheScrollCommand) {
    struct Case {
        uint16_t graphic;
        Bytes sent;
        int32_t armedType;  // -1: the cursor stays unarmed
    };
    const uint32_t s = kItem;
    const Bytes use = {0x06, 0x40, 0x00, 0x01, 0x23};
    // The third byte is the length of the whole message: 4 leading bytes, 10 digits and the
    // closing zero make 15.
    Bytes atOnce = {0x12, 0x00, 15, 0x2F};
    for (char c : std::string("1073742115")) atOnce.push_back(static_cast<uint8_t>(c));
    atOnce.push_back(0);
    const Case cases[] = {
        {kPlain, use, -1}, {3827, {}, 1}, {3828, {}, 1},   {3829, atOnce, -1}, {3833, atOnce, -1},
        {3831, {}, 2},     {899, {}, 2},  {7981, use, -1},  // a scroll by its graphic, but not one
                                                            // of the scroll command's
    };
    for (const Case& c : cases) {
        // The same serial is described again with another graphic, so the cases differ only in
        // what the item looks like.
        Describe(s, c.graphic, 101, 100);
        // Emptying the send buffer makes Sent() return this case's bytes alone.
        g_App->connection->sendFill = 0;
        g_World->lastObjectUsed = 0;
        g_TargetCursor = {};
        UseObject(g_World->FindObject(s));
        EXPECT_EQ(Sent(), c.sent) << c.graphic;
        EXPECT_EQ(g_TargetCursor.targetMode, c.armedType >= 0 ? 1u : 0u) << c.graphic;
        if (c.armedType >= 0) {
            EXPECT_EQ(g_TargetCursor.targetType, uint32_t(c.armedType));
        }
        // The serial is remembered even when the use only arms the cursor and sends nothing.
        EXPECT_EQ(g_World->lastObjectUsed, s);
    }
    g_TargetCursor = {};
}

TEST_F(WorldActionsTest, UsingAStaticDoesNothingAndAnOpenMapComesToTheFront) {
    CObject* rock = CObject::Alloc(kPlain);
    PlaceObject(rock, PackXY(101, 100), 0);
    // A static has no serial to send, so neither a message nor a last used object results.
    UseObject(rock);
    EXPECT_TRUE(Sent().empty());
    EXPECT_EQ(g_World->lastObjectUsed, 0u);

    struct CourseGump : CGump {
        CourseGump(CRenderObj* owner) : CGump(0, 0, nullptr, owner, 1, 1, 1) {}
        bool IsCourseGump() override { return true; }
    };
    SetTileFlags(kMapArt, kTileFlagMapItem);
    Describe(kItem, kMapArt, 101, 100);
    CItem* map = g_World->FindObject(kItem);
    ASSERT_TRUE(map->IsMapItem());
    g_GumpManager.Construct();
    auto* open = new CourseGump(map);
    open->AddToParent(nullptr);
    (new CourseGump(nullptr))->AddToParent(nullptr);
    // The second course gump has no owner and now stands in front. Bringing up the right one
    // therefore takes a match on the owner, not just on the kind of gump.
    ASSERT_NE(g_GumpManager->head, open);
    UseObject(map);
    EXPECT_EQ(g_GumpManager->head, open);
    EXPECT_TRUE(Sent().empty());
    g_GumpManager.Destroy();
    UseObject(map);  // with no gump open the map is used
    EXPECT_EQ(Sent(), (Bytes{0x06, 0x40, 0x00, 0x01, 0x23}));
}

TEST_F(WorldActionsTest, PickingUpAPartOfAStackSendsThePickUpAndTheItemLeaves) {
    SetTileFlags(kStackable, kTileFlagStackable);
    Describe(kItem, kStackable, 102, 101, 3, 5, 0, 0x20, 33);
    CItem* pile = g_World->FindObject(kItem);

    // An amount of 0 on a stackable pile of 5 opens the picker; until an amount is given, nothing
    // is sent and the pile stays in the world.
    BeginDrag(pile, 0);  // how many? the amount picker asks, held by the pointer
    CGump* picker = g_GumpManager->head;
    ASSERT_NE(picker, nullptr);
    EXPECT_TRUE(picker->IsStackGump());
    EXPECT_EQ(picker->owner, pile);
    EXPECT_EQ(pile->stackGump.Get(), picker);
    EXPECT_EQ(static_cast<CStackGump*>(picker)->drag.dragging, 1u);
    EXPECT_TRUE(Sent().empty());
    EXPECT_EQ(g_World->FindObject(kItem), pile);
    delete picker;

    // The journal is emptied so that the check below speaks only of this pick-up.
    g_Journal.Clear();
    BeginDrag(pile, 2);
    // The last two bytes are the amount asked for, high byte first: 2 of the 5.
    EXPECT_EQ(Sent(), (Bytes{0x07, 0x40, 0x00, 0x01, 0x23, 0x00, 0x02}));
    // The whole pile leaves the world although only a part is taken, so the pile pointer must not
    // be used from here on.
    EXPECT_EQ(g_World->FindObject(kItem), nullptr);
    EXPECT_EQ(g_World->pickUpPending, 1u);
    EXPECT_TRUE(Journal().empty());
    EXPECT_EQ(g_Journal.nextLineKind, kJournalPlain);
    // The dragged item's gump is the world's and in front.
    CGump* dragGump = g_World->dragGump;
    ASSERT_NE(dragGump, nullptr);
    EXPECT_EQ(dragGump->name, std::string("drag gump"));
    EXPECT_EQ(g_GumpManager->head, dragGump);
    // The record keeps where the item lay and how it looked, since the item itself is gone. Its
    // amount is the 2 being dragged, not the pile's 5.
    const DragRecord& d = g_World->drag;
    EXPECT_EQ(d.serial, kItem);
    EXPECT_EQ(d.x, 102);
    EXPECT_EQ(d.y, 101);
    EXPECT_EQ(d.z, 3);
    EXPECT_EQ(d.graphic, kStackable);
    EXPECT_EQ(d.amount, 2);
    EXPECT_EQ(d.hue, 33);
    EXPECT_EQ(d.statusFlags, 0x20);
    EXPECT_EQ(d.tileFlags, kTileFlagStackable);

    // While the server has not answered, no second pick-up starts.
    Describe(kItem + 1, kPlain, 101, 100);
    BeginDrag(g_World->FindObject(kItem + 1), 0);
    // Still the 7 bytes of the first pick-up: one for the message, four for the serial, two for
    // the amount.
    EXPECT_EQ(Sent().size(), 7u);
    EXPECT_NE(g_World->FindObject(kItem + 1), nullptr);
}

TEST_F(WorldActionsTest, PickingUpRemembersTheHolderAndNeedsReach) {
    Describe(kItem, kPlain, 104, 100);  // 4 tiles away
    BeginDrag(g_World->FindObject(kItem), 0);
    EXPECT_TRUE(Sent().empty());

    CItem* worn = CItem::Create(kItem + 1, kPlain, 0);
    worn->amount = 1;
    worn->Equip(g_Player, 6);
    BeginDrag(worn, 0);
    EXPECT_EQ(g_World->drag.wearerSerial, kPlayerSerial);
    EXPECT_EQ(g_World->drag.layer, 6);
    EXPECT_EQ(g_World->drag.containerSerial, 0u);
    // The call passed 0, but the message carries 1: this graphic is not stackable, so no picker
    // opens and the item's own amount goes out.
    EXPECT_EQ(Sent(), (Bytes{0x07, 0x40, 0x00, 0x01, 0x24, 0x00, 0x01}));

    // No server answers in the test, so the flag is cleared by hand; left set, it would stop the
    // next pick-up.
    g_World->pickUpPending = 0;
    SetTileFlags(3701, kTileFlagContainer);
    Describe(kItem + 2, 3701, 101, 100);
    g_World->CreateObjectInContainer(kItem + 3, kPlain, 0, 1, 10, 10, kItem + 2, 0);
    BeginDrag(g_World->FindObject(kItem + 3), 0);
    EXPECT_EQ(g_World->drag.containerSerial, kItem + 2);
    // The wearer recorded by the pick-up before must be cleared, or the item would seem to have
    // two holders.
    EXPECT_EQ(g_World->drag.wearerSerial, 0u);
}

TEST_F(WorldActionsTest, AStaticsLabelIsItsNameOrTheCountAndPluralName) {
    FixtureItem bread;
    bread.flags = 0x4000;
    // The part between the percent signs holds the plural ending, then after the slash the
    // singular one: "bread loa" + "ves" or "bread loa" + "f".
    bread.name = "bread loa%ves/f%";
    SetTile(300, bread);
    bread.flags = 0x4000 | kTileFlagStackable;
    bread.staticAmount = 3;
    SetTile(301, bread);
    CObject* one = CObject::Alloc(300);
    CObject* three = CObject::Alloc(301);
    PlaceObject(one, PackXY(101, 100), 0);
    PlaceObject(three, PackXY(102, 100), 0);
    GetObjectLabel(one);
    GetObjectLabel(three);
    // A repeated call adds neither a second text nor a journal line, hence the count of 1 and the
    // two lines expected below.
    GetObjectLabel(one);  // it shows its name already
    Describe(kItem, 300, 101, 101);
    GetObjectLabel(g_World->FindObject(kItem));  // not a static
    // Joins text, hue and font into one string, so that one comparison covers all three; "none"
    // stands for an object without a text.
    const auto label = [](CObject* object) {
        auto* bark = static_cast<CBarkGump*>(object->overheadTexts.Get());
        if (!bark) return std::string("none");
        return std::string(bark->text) + " " + std::to_string(bark->hue) + "/" +
               std::to_string(bark->font);
    };
    EXPECT_EQ(label(one), "a bread loaf 946/3");
    EXPECT_EQ(one->OverheadTextCount(), 1);
    EXPECT_EQ(label(three), "3 bread loaves 946/3");
    EXPECT_EQ(label(g_World->FindObject(kItem)), "none");
    // The journal line has the prefix "You see: ", which the text over the object lacks.
    EXPECT_EQ(Journal(),
              (std::vector<std::string>{"You see: a bread loaf", "You see: 3 bread loaves"}));
    EXPECT_EQ(g_Journal.nextLineKind, kJournalPlain);
}

}  // namespace
