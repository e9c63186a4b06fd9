#include "SimpleGumpTestKit.h"
#include "gump/CBarkGump.h"
#include "ingame/CJournal.h"
#include "shell/CDisplay.h"
#include "world/CContainer.h"
#include "world/CMapGump.h"
#include "world/CMobile.h"

namespace {

// Font 2: each letter one glyph of its own height, so that a bark is as tall as its letter.
constexpr uint16_t kBarkFont = 2;
FixtureFont TallFont() {
    FixtureFont font;
    const std::pair<char, uint8_t> heights[] = {{'a', 14}, {'b', 15}, {'c', 44},
                                                {'d', 43}, {'e', 20}, {' ', 6}};
    for (auto [c, h] : heights) font[static_cast<uint8_t>(c)] = SolidGlyph(4, h, 0, kInk);
    font['w'] = SolidGlyph(30, 10, 0, kInk);
    return font;
}

class Barks : public SimpleGumpFixture {
protected:
    void SetUp() override {
        SimpleGumpFixture::SetUp();
        headless::SetTickCount(5000);
        std::vector<std::optional<FixtureFont>> fonts(3, BlockFont());
        fonts[kBarkFont] = TallFont();
        Open({}, fonts);
    }
    static CBarkGump* Say(const char* text) {
        return CBarkGump::Create(nullptr, text, 33, kBarkFont, nullptr);
    }
    // The y of each bark of the ownerless chain, newest first.
    std::vector<int32_t> ChainYs() {
        std::vector<int32_t> ys;
        for (CBarkGump* b = Manager().ownerlessBarks; b; b = b->older) ys.push_back(b->y);
        return ys;
    }
    // The journal's last count lines, oldest first, each as its text and hue.
    static std::vector<std::string> LastJournalLines(int32_t count) {
        std::vector<std::string> lines;
        for (JournalEntry* e = g_Journal.tail; e && count-- > 0; e = e->previous)
            lines.insert(lines.begin(), std::string(e->text) + " " + std::to_string(e->hue));
        return lines;
    }
};

TEST_F(Barks, LifetimeIsFourSecondsForEachWhole15Pixels) {
    struct Case {
        const char* text;
        int32_t height;
        uint32_t lifetime;
    };
    const Case cases[] = {{"a", 14, 0}, {"b", 15, 4000}, {"c", 44, 8000}, {"bb", 15, 4000}};
    for (const Case& c : cases) {
        CBarkGump* bark = Say(c.text);
        ASSERT_NE(bark, nullptr) << c.text;
        EXPECT_EQ(bark->height, c.height) << c.text;
        EXPECT_EQ(bark->lifetime, c.lifetime) << c.text;
        EXPECT_EQ(bark->creationTick, 5000u);
        // Expired only once more than its lifetime has passed.
        EXPECT_FALSE(bark->IsExpired(5000 + c.lifetime)) << c.text;
        EXPECT_TRUE(bark->IsExpired(5001 + c.lifetime)) << c.text;
        delete bark;
    }
}

TEST_F(Barks, TheManagersTickDeletesABarkAtTheFirstTickPastItsLifetime) {
    struct Case {
        uint32_t created, lifetime, now;
        bool deleted;
    };
    const Case cases[] = {
        {1000, 4000, 5000, false},
        {1000, 4000, 5001, true},
        {0xFFFFF000u, 8000, 3904, false},  // the tick count wrapped meanwhile
        {0xFFFFF000u, 8000, 3905, true},
        {0xFFFFF000u, 8000, 0xFFFFF001u, false},
        {7, 0, 7, false},
        {7, 0, 8, true},
    };
    for (const Case& c : cases) {
        GumpRef<CBarkGump> bark = Say("b");
        ASSERT_NE(bark.Get(), nullptr);
        bark->creationTick = c.created;
        bark->lifetime = c.lifetime;
        headless::SetTickCount(c.now);
        Manager().TickGumps();
        EXPECT_EQ(bark.Get() == nullptr, c.deleted) << c.created << " " << c.now;
        delete bark.Get();
    }
}

// Deleting a bark restacks its chain, which may take others with it; the tick's walk still
// reaches every expired bark.
TEST_F(Barks, TheExpiryWalkSurvivesBarksThatTakeOthersAlong) {
    for (const char* text : {"b", "c", "d"}) ASSERT_NE(Say(text), nullptr);
    for (CBarkGump* b = Manager().ownerlessBarks; b; b = b->older) b->lifetime = 10;
    headless::SetTickCount(5011);
    Manager().TickGumps();
    EXPECT_EQ(Manager().ownerlessBarks, nullptr);
    EXPECT_EQ(Manager().head, nullptr);
}

TEST_F(Barks, OwnerlessBarkStandsAtTheLeftWithItsBottomAt460AndPushesTheOlderUp) {
    CBarkGump* first = Say("b");  // 15
    EXPECT_EQ(first->x, 0);
    EXPECT_EQ(first->y, 445);
    EXPECT_EQ(first->width, 4);
    EXPECT_EQ(Manager().head, first);
    CBarkGump* second = Say("a");  // 14
    EXPECT_EQ(second->y, 446);
    EXPECT_EQ(first->y, 431);
    EXPECT_EQ(first->layoutY, 431);
    Say("e");  // 20
    EXPECT_EQ(ChainYs(), (std::vector<int32_t>{440, 426, 411}));
    EXPECT_EQ(Manager().head->next, second);
    EXPECT_EQ(std::string(first->name), "bark gump");
    EXPECT_FALSE(first->ClosesOnEscape());
}

TEST_F(Barks, AChainTallerThan479LosesItsOldest) {
    // Ten barks of 44 make 440 pixels; the eleventh makes 484 and the first goes.
    GumpRef<> first(Say("c"));
    for (int i = 0; i < 9; ++i) Say("c");
    EXPECT_TRUE(first);
    Say("c");
    EXPECT_FALSE(first);
    std::vector<int32_t> ys = ChainYs();
    ASSERT_EQ(ys.size(), 10u);
    EXPECT_EQ(ys.front(), 416);
    EXPECT_EQ(ys.back(), 20);
    ExpectTreeSound();
}

TEST_F(Barks, AChainThatReachesAboveTheScreenIsLaidOutFromTheTop) {
    // Eleven barks of 43: 473 pixels, so none goes, but the oldest would stand at -13.
    for (int i = 0; i < 11; ++i) Say("d");
    std::vector<int32_t> ys = ChainYs();
    ASSERT_EQ(ys.size(), 11u);
    EXPECT_EQ(ys.back(), 0);
    for (size_t i = 0; i < ys.size(); ++i) EXPECT_EQ(ys[i], 430 - 43 * int32_t(i)) << i;
}

TEST_F(Barks, DeletingABarkKeepsTheChainLinked) {
    CBarkGump* oldest = Say("a");
    CBarkGump* middle = Say("a");
    CBarkGump* newest = Say("a");
    delete middle;
    EXPECT_EQ(newest->older, oldest);
    EXPECT_EQ(oldest->newer, newest);
    delete newest;
    EXPECT_EQ(Manager().ownerlessBarks.Get(), oldest);
    EXPECT_TRUE(oldest->IsNewest());
    delete oldest;
    EXPECT_EQ(Manager().ownerlessBarks.Get(), nullptr);
}

TEST_F(Barks, EveryBarkEntersTheJournalEvenOneThatCannotBeShown) {
    EXPECT_EQ(CBarkGump::Create(nullptr, "a", 7, 20, nullptr), nullptr);  // no font 20
    EXPECT_EQ(Manager().head, nullptr);
    Say("b");
    EXPECT_EQ(LastJournalLines(2), (std::vector<std::string>{"a 7", "b 33"}));
}

TEST_F(Barks, TextIsCutWithItsTerminatorAndAnEmptyOneShowsABlank) {
    std::string longText(1500, 'a');
    CBarkGump* bark = Say(longText.c_str());
    ASSERT_NE(bark, nullptr);
    EXPECT_EQ(std::strlen(bark->text), 1023u);
    CBarkGump* empty = Say("");
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(empty->width, 4);
    EXPECT_EQ(empty->height, 6);
}

TEST_F(Barks, OwnerlessTextWrapsAt320Pixels) {
    // Ten words of 30 pixels and nine blanks of 4 make 336 pixels: more than one line.
    CBarkGump* bark = Say("w w w w w w w w w w");
    ASSERT_NE(bark, nullptr);
    EXPECT_LE(bark->width, 320);
    EXPECT_EQ(bark->height, 20);  // two lines of 10
}

TEST_F(Barks, CentredBarkStandsAroundItsCentre) {
    CBarkGump* bark = ShowCentredBark("ce", 0, kBarkFont, 320, 240);
    ASSERT_NE(bark, nullptr);
    EXPECT_EQ(bark->width, 8);
    EXPECT_EQ(bark->height, 44);
    EXPECT_EQ(bark->x, 316);
    EXPECT_EQ(bark->y, 218);
}

}  // namespace

namespace {

// Barks over world objects: the box of an object in world-screen pixels with the view offset
// at 0, so that the anchor is the middle of the box and 4 below its top.
class ObjectBarks : public Barks {
protected:
    void SetUp() override {
        Barks::SetUp();
        SetBox(statue, 100, 200, 140);
    }
    static void SetBox(CRenderObj& object, int32_t left, int32_t top, int32_t right) {
        object.left = left;
        object.top = top;
        object.right = right;
        object.bottom = top + 50;
    }
    static CBarkGump* Over(CObject& object, const char* text) {
        return CBarkGump::Create(&object, text, 33, kBarkFont, nullptr);
    }
    static std::vector<int32_t> Ys(CObject& object) {
        std::vector<int32_t> ys;
        for (auto* b = static_cast<CBarkGump*>(object.overheadTexts.Get()); b; b = b->older)
            ys.push_back(b->y);
        return ys;
    }

    CObject statue;
};

TEST_F(ObjectBarks, BarksOfOneOwnerStackUpFromItsHeadNewestLowest) {
    CBarkGump* first = Over(statue, "b");  // 15 tall, 4 wide
    EXPECT_EQ(first->x, 118);
    EXPECT_EQ(first->y, 189);
    EXPECT_EQ(first->owner, &statue);
    EXPECT_EQ(statue.overheadTexts.Get(), first);
    Over(statue, "a");  // 14
    Over(statue, "e");  // 20
    EXPECT_EQ(Ys(statue), (std::vector<int32_t>{184, 170, 155}));
    EXPECT_EQ(Manager().ownerlessBarks.Get(), nullptr);
}

TEST_F(ObjectBarks, AnOwnersChainTallerThan479LosesItsOldest) {
    SetBox(statue, 100, 500, 140);  // the anchor lies below the screen: 504
    GumpRef<> first(Over(statue, "c"));
    for (int i = 0; i < 10; ++i) Over(statue, "c");
    EXPECT_FALSE(first);
    std::vector<int32_t> ys = Ys(statue);
    ASSERT_EQ(ys.size(), 10u);
    // The newest would end below the screen: the chain is laid out upwards from 480.
    EXPECT_EQ(ys.front(), 436);
    EXPECT_EQ(ys.back(), 436 - 9 * 44);
}

TEST_F(ObjectBarks, AMobilesBarkStandsOnItsOwnPictureBelowItsEffects) {
    auto* mobile = new CMobile(5, 400, 0);
    SetBox(*mobile, 100, 200, 140);
    mobile->effectMarginY = 10;
    CBarkGump* bark = Over(*mobile, "b");
    EXPECT_EQ(bark->y, 200 + 4 + 10 - 15);
    delete mobile;
    EXPECT_EQ(Manager().head, nullptr);  // the owner took its texts with it
}

TEST_F(ObjectBarks, PlacingFollowsTheOwnerAfterTheViewScrolled) {
    CBarkGump* older = Over(statue, "b");
    CBarkGump* newest = Over(statue, "a");
    SetBox(statue, 130, 180, 170);  // 30 right, 20 up
    PlaceBarkChain(newest);
    EXPECT_EQ(newest->x, 148);
    EXPECT_EQ(newest->y, 170);
    EXPECT_EQ(older->x, 148);
    EXPECT_EQ(older->y, 155);
}

TEST_F(ObjectBarks, DeletingABarkPlacesTheRestOfItsChainAgain) {
    CBarkGump* oldest = Over(statue, "b");
    CBarkGump* middle = Over(statue, "a");
    CBarkGump* newest = Over(statue, "e");
    SetBox(statue, 130, 200, 170);
    delete middle;
    EXPECT_EQ(newest->older, oldest);
    EXPECT_EQ(newest->x, 148);
    EXPECT_EQ(oldest->x, 148);
    delete newest;
    EXPECT_EQ(statue.overheadTexts.Get(), oldest);
    // While frozen (the owner deleting all its texts) the rest stays where it is.
    CBarkGump* again = Over(statue, "a");
    SetBox(statue, 200, 200, 240);
    FreezeBarkChains(true);
    delete again;
    FreezeBarkChains(false);
    EXPECT_EQ(oldest->x, 148);
}

TEST_F(ObjectBarks, AnItemsBarkStandsOverItsHoldersGumpAndIsNotMadeWhileItIsClosed) {
    auto* box = new CContainer(2, 0x0E75, 0);
    auto* item = new CContainer(3, 0x0E75, 0);
    item->parent = box;
    int32_t lines = g_Journal.count;
    EXPECT_EQ(Over(*item, "b"), nullptr);
    EXPECT_EQ(Manager().head, nullptr);
    EXPECT_EQ(LastJournalLines(1), std::vector<std::string>{"b 33"});
    EXPECT_EQ(g_Journal.count, std::min(lines + 1, int32_t{CJournal::kMaxEntries}));

    TestGump* open = Add(nullptr, "box", 50, 60, 100, 100, kContainer);
    open->owner = box;
    open->grabX = 7;
    open->grabY = 8;
    CBarkGump* bark = Over(*item, "b");
    ASSERT_NE(bark, nullptr);
    EXPECT_EQ(bark->x, 55);
    EXPECT_EQ(bark->y, 53);
    open->owner = nullptr;
    delete item;
    delete box;
}

TEST_F(ObjectBarks, WhatThePlayerLooksAtIsNamedAtThePointPressedInTheWorldView) {
    CMapGump view;
    view.x = 100;
    view.y = 50;
    view.grabX = 200;
    view.grabY = 200;
    g_Display->worldView = &view;
    g_Journal.SetNextLine(kJournalSeen, "");
    CBarkGump* bark = Over(statue, "b");
    EXPECT_EQ(bark->x, 298);  // the point pressed: (300, 250) on the screen
    EXPECT_EQ(bark->y, 235);
    EXPECT_EQ(LastJournalLines(1), std::vector<std::string>{"You see: b 33"});
    g_Display->worldView = nullptr;
}

}  // namespace
