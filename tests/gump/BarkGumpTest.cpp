#include "SimpleGumpTestKit.h"
#include "gump/CBarkGump.h"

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
        journal.clear();
        g_SimpleGumpHooks.addBarkJournalLine = [](const char* text, uint16_t hue) -> uint8_t {
            journal.push_back(std::string(text) + " " + std::to_string(hue));
            return 1;
        };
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

    static inline std::vector<std::string> journal;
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
    EXPECT_EQ(journal, (std::vector<std::string>{"a 7", "b 33"}));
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
