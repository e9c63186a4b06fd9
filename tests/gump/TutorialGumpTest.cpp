// The tutorial pages between the city screen and the creation message.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "CreationTestKit.h"
#include "fixtures/TgaFile.h"
#include "gump/CCityChoiceGump.h"
#include "gump/CTutorialGump.h"

namespace {

// The page files of the table: six general pages, then the pages of the chosen skills 4, 5
// and 7 (files skill05, skill06, skill08).
const char* const kFiles[] = {"1gen.tga", "2gen.tga",    "3gen.tga",    "4gen.tga",   "5gen.tga",
                              "6gen.tga", "skill05.tga", "skill06.tga", "skill08.tga"};
constexpr uint16_t kNearBlack = 0x0421;  // (8, 8, 8)

// Page p's file is red 8 (p + 1): the frame shows (p + 1) << 10.
uint16_t PageColour(int32_t page) {
    // Eight bits of red become five: page 0 has red 8, which is 1, and so 0x0400; page 8 has 72,
    // which is 9, and so 0x2400. No two pages share a colour, and none is 0.
    return static_cast<uint16_t>((page + 1) << 10);
}

class TutorialTest : public CreationFixture {
protected:
    void SetUp() override {
        CreationFixture::SetUp();
        OpenCreation();
        const uint8_t skills[3] = {4, 5, 7};
        // The skills are set before a test can leave the city screen, since they decide which
        // skill pages follow the six general ones.
        std::copy(skills, skills + 3, g_App->newSkills);
        ShowCreationScreen<CCityChoiceGump>(Manager().cityChoiceGump);
        city = static_cast<CCityChoiceGump*>(Manager().cityChoiceGump.Get());
    }
    void WritePage(const std::string& file, const std::string& bytes) {
        fixtures::WriteFixtureFile(std::string(g_App->cdFolder) + "/tutorial", file, bytes);
    }
    void WritePages(const std::set<int32_t>& pages) {
        // A number is an index into kFiles, not a number in a file name: page 6 is skill05.tga.
        for (int32_t page : pages)
            WritePage(kFiles[page],
                      SolidTgaFile(640, 480, {static_cast<uint8_t>(8 * (page + 1)), 0, 0}));
    }
    CTutorialGump* Tutorial() {
        // The tests look the gump up again after each step rather than keep a pointer, since a
        // step can close it; null means that no page is up.
        for (CGump* g = Manager().head; g; g = g->next)
            if (std::string(g->name) == "tutorial gump") return static_cast<CTutorialGump*>(g);
        return nullptr;
    }
    uint16_t Shown(int32_t x = 0, int32_t y = 0) {
        // A page must be up: the lookup's result is used without a check.
        return PixelOf(Tutorial()->CurrentPicture(), x, y);
    }
    // The creation message went out behind the "Creating character... " box.
    bool CreationSent() {
        // The bytes are taken before the box text is compared, so they are fetched even when that
        // comparison fails. The message is 100 bytes long and starts with a 0.
        const std::vector<uint8_t> sent = TakeSent();
        return FrontBoxText() == "Creating character... " && sent.size() == 100 && sent[0] == 0;
    }
};

TEST_F(TutorialTest, PagesWhoseFilesAreMissingAreSkipped) {
    struct Case {
        std::set<int32_t> files;
        std::vector<int32_t> forward;  // the pages Next shows from page 0
        std::vector<int32_t> back;     // the pages Previous shows from the last one
    } cases[] = {
        {{0, 1, 2, 3, 4, 5, 6, 7, 8}, {0, 1, 2, 3, 4, 5, 6, 7, 8}, {7, 6, 5, 4, 3, 2, 1, 0}},
        {{0, 2, 7}, {0, 2, 7}, {2, 0}},
        {{0, 8}, {0, 8}, {0}},
        {{0}, {0}, {}},
    };
    for (const Case& c : cases) {
        // The folder is emptied first, or pages of an earlier case would fill the gaps this case
        // is about.
        std::filesystem::remove_all(std::string(g_App->cdFolder) + "/tutorial");
        WritePages(c.files);
        CityChoiceDone(city);
        EXPECT_EQ(city->visible, 0u);
        std::vector<int32_t> forward;
        // The break on the last expected page comes before the loop's own Next, which would leave
        // the tutorial and send the character. The limit of 12, above the nine pages, ends the
        // loop if the stepping goes round in circles.
        for (CTutorialGump* t; (t = Tutorial()) && forward.size() < 12; TutorialNext(t)) {
            EXPECT_EQ(Shown(), PageColour(t->page));
            forward.push_back(t->page);
            if (t->page == c.forward.back()) break;
        }
        EXPECT_EQ(forward, c.forward);
        std::vector<int32_t> back;
        // Previous on page 0 closes the tutorial, so the second lookup gives null, nothing is
        // added and the loop ends. With files {0, 2, 7} it goes from 7 to 2, then to 0, then out;
        // with page 0 alone the list stays empty.
        for (CTutorialGump* t; (t = Tutorial()) && back.size() < 12;) {
            TutorialPrevious(t);
            if ((t = Tutorial())) back.push_back(t->page);
        }
        EXPECT_EQ(back, c.back);
        // Previous on the first page returns to the city screen, and done starts again.
        EXPECT_EQ(city->visible, 1u);
        EXPECT_EQ(city->leftPicture->visible, 1u);
        // Going back out of the tutorial must not have sent the character.
        EXPECT_EQ(TakeSent().size(), 0u);

        CityChoiceDone(city);
        while (CTutorialGump* t = Tutorial()) TutorialNext(t);
        EXPECT_TRUE(CreationSent()) << "Next past the last page";
        // The message gump is removed so that the next case starts without it; the same city
        // screen is used again.
        delete Manager().messageGump.Get();
    }
}

TEST_F(TutorialTest, WithoutTheFirstPageTheCharacterGoesAtOnce) {
    // A gap is skipped only once the tutorial is up: pages 1, 2 and 6 exist here, yet the lack of
    // page 0 alone means that no tutorial opens.
    WritePages({1, 2, 6});
    CityChoiceDone(city);
    EXPECT_EQ(Tutorial(), nullptr);
    EXPECT_TRUE(CreationSent());
}

TEST_F(TutorialTest, CloseSendsTheCharacterFromAnyPage) {
    WritePages({0, 1});
    CityChoiceDone(city);
    TutorialNext(Tutorial());
    TutorialClose(Tutorial());
    EXPECT_EQ(Tutorial(), nullptr);
    EXPECT_TRUE(CreationSent());
}

TEST_F(TutorialTest, PagesLargerThanTheScreenAreCutAndSmallerOnesLieOnNearBlack) {
    const TgaColour red{255, 0, 0}, blue{0, 0, 255}, green{0, 255, 0};
    // The picture is 700 x 500: blue to the right of column 639 and green below row 479. Red in
    // all four corners of the screen therefore shows that the top left part was kept, neither
    // scaled nor centred.
    std::vector<std::vector<TgaRun>> big(480, {{640, red}, {60, blue}});
    big.resize(500, {{700, green}});
    struct Case {
        std::string file;
        std::vector<std::pair<int32_t, int32_t>> red, nearBlack;
    } cases[] = {
        {TgaFile(700, big), {{0, 0}, {639, 0}, {0, 479}, {639, 479}}, {}},
        {SolidTgaFile(100, 50, red), {{0, 0}, {99, 49}}, {{100, 0}, {0, 50}, {639, 479}}},
    };
    for (const Case& c : cases) {
        WritePage("1gen.tga", c.file);
        // The page is made directly, without the city screen, and deleted at the end of the case
        // so that the lookup by name finds the next one.
        auto* tutorial = new CTutorialGump(0);
        tutorial->AddToParent(nullptr);
        for (auto [x, y] : c.red) EXPECT_EQ(Shown(x, y), 0x7C00) << x << "," << y;
        for (auto [x, y] : c.nearBlack) EXPECT_EQ(Shown(x, y), kNearBlack) << x << "," << y;
        delete tutorial;
    }
}

TEST_F(TutorialTest, APageTheReaderRefusesCountsAsMissing) {
    WritePages({0, 2});
    std::string colourMapped = SolidTgaFile(640, 480, {8, 8, 8});
    // Byte 1 of a TGA header is the colour map type. The file exists and has its full size, so it
    // is the refusal and not a missing file that makes Next go from page 0 to page 2.
    colourMapped[1] = 1;  // a colour map: not a picture the reader takes
    WritePage(kFiles[1], colourMapped);
    CityChoiceDone(city);
    TutorialNext(Tutorial());
    EXPECT_EQ(Tutorial()->page, 2);
    EXPECT_EQ(Shown(), PageColour(2));
}

TEST_F(TutorialTest, TheHotSpotsLieInTheLowerRightCorner) {
    WritePages({0, 1});
    CityChoiceDone(city);
    ClickAt(600, 420);  // next
    ASSERT_NE(Tutorial(), nullptr);
    EXPECT_EQ(Tutorial()->page, 1);
    ClickAt(550, 420);  // previous
    EXPECT_EQ(Tutorial()->page, 0);
    // The click still lands on the tutorial, as ClickAt requires a gump under the point, but the
    // page must not change.
    ClickAt(300, 300);  // no spot
    EXPECT_EQ(Tutorial()->page, 0);
    ClickAt(560, 460);  // close
    EXPECT_EQ(Tutorial(), nullptr);
    EXPECT_TRUE(CreationSent());
}

}  // namespace
