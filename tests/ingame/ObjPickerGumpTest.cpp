/*
 * Drives the item menu that the server opens: a row of pictures that the player points at, slides
 * and double-clicks. The fixture writes small art and hue files into the program folder; the tests
 * then build a menu, feed it mouse events or ticks, and read its picture, its name field and the
 * bytes sent. A menu answers the server as it goes away, with the chosen entry or with zeros, so
 * the order in which menu and connection are taken down matters. The last test goes the whole way
 * from message bytes to the open window.
 */
#include "ingame/CObjPickerGump.h"

#include <cstring>
#include <string>

#include "ConnectedWindowFixture.h"
#include "fixtures/HuesFile.h"
#include "fixtures/TileDataFile.h"
#include "gump/CInputControlGump.h"
#include "ingame/CHues.h"
#include "net/ItemMenuHandler.h"
#include "world/TileData.h"

namespace {

constexpr uint16_t kNoPicture = 0x5000;                    // above 0x4000: no picture, no room
constexpr uint16_t kStripFill = (1 << 10) | (1 << 5) | 1;  // (8, 8, 8)

// Graphic g has art 0x4000 + g; graphics 11 to 18 are 1 to 120 wide, for the slides.
const int32_t kSlideWidths[] = {1, 3, 6, 7, 10, 11, 44, 120};

class ObjPickerTest : public ConnectedWindowFixture {
protected:
    void SetUp() override {
        ConnectedWindowFixture::SetUp();
        std::map<uint32_t, PictureEntry> art;
        auto solid = [](uint16_t w, uint16_t h, uint16_t colour) {
            return PictureEntry{
                StaticArtFromPixels(w, h, std::vector<uint16_t>(size_t{w} * h, colour)), 0};
        };
        art[0x4000] = solid(12, 12, 0x0999);  // graphic 0's, shown for a graphic without art
        art[0x4001] = solid(20, 10, 0x0111);
        art[0x4002] = solid(30, 44, 0x0222);
        art[0x4003] = solid(10, 20, 0x7C00);
        for (int i = 0; i < 8; ++i)
            art[0x4000 + 11 + i] = solid(static_cast<uint16_t>(kSlideWidths[i]), 5, 0x0333);
        WriteArtFiles(ProgramFolder(), art);
        // Index 4 is the table entry for hue 5, because hue 0 means unhued and the numbers in use
        // start at 1. One flat colour makes a hued pixel easy to tell from a plain one.
        std::map<int, FixtureHue> hues;
        for (uint16_t& c : hues[4].colours) c = 0x0777;
        fixtures::WriteFixtureFile(ProgramFolder(), "hues.mul", HuesFile(hues));
        Open({{2320, SolidArt(300, 130, 0x0505)}});
        g_Hues.Construct();
    }
    // The windows go first, while the connection and the hue table they may use still exist. The
    // loop ends because a deleted window takes itself off the manager's list.
    void TearDown() override {
        while (Manager().head) delete Manager().head;
        g_Hues.Destroy();
        ConnectedWindowFixture::TearDown();
    }
    // The bytes of the serial and the menu id all differ, so a swapped byte order would show in
    // the answer.
    CObjPickerGump* Menu(const std::vector<ObjPickerEntry>& entries, const char* title = "Pick") {
        auto* menu = new CObjPickerGump(0, 0, title, 0x01020304, 0x0506, entries);
        menu->AddToParent(nullptr);
        return menu;
    }
    // Hues count up from 10 and texts from e0, so an answer or a name tells which entry it came
    // from: the third entry has hue 12 and text e2.
    static std::vector<ObjPickerEntry> Entries(std::initializer_list<uint16_t> graphics) {
        std::vector<ObjPickerEntry> out;
        uint16_t hue = 10;
        for (uint16_t g : graphics) out.push_back({g, hue++, "e" + std::to_string(out.size())});
        return out;
    }
    // The expected reply: 0x7D, the serial and menu id given by Menu, then three numbers with the
    // high byte first. chosen counts from 1, and 0 means that nothing was picked.
    static Bytes Answer(uint16_t chosen, uint16_t graphic, uint16_t hue) {
        return Bytes{0x7D,
                     1,
                     2,
                     3,
                     4,
                     5,
                     6,
                     uint8_t(chosen >> 8),
                     uint8_t(chosen),
                     uint8_t(graphic >> 8),
                     uint8_t(graphic),
                     uint8_t(hue >> 8),
                     uint8_t(hue)};
    }
    // The second press may choose an entry and delete the menu. The GumpRef then turns null and
    // the last release is skipped, as it would otherwise call into freed memory.
    static void DoubleClick(CGump* g, int32_t x, int32_t y) {
        GumpRef<> alive(g);
        g->OnLButtonDown(x, y);
        g->OnLButtonUp(x, y);
        g->OnLButtonDown(x, y);
        if (alive) g->OnLButtonUp(x, y);
    }
};

TEST_F(ObjPickerTest, TheRowIsDrawnFromTheFirstEntryCentredInItsHeight) {
    std::vector<ObjPickerEntry> entries = Entries({1, 2, 9, 3});
    entries[0].hue = entries[1].hue = entries[2].hue = 0;
    entries[3].hue = 5;  // hue-table entry 4
    CObjPickerGump* menu = Menu(entries);
    const Bitmap16* face = menu->frames[0].picture.get();
    // The strip is 44 pixels high and starts at y 47, so a 10 high picture starts (44 - 10) / 2 =
    // 17 lower. Across, the widths 20, 30 and 12 add up: the entries start at x 40, 60, 90 and
    // 102.
    EXPECT_EQ(PixelOf(face, 40, 47), kStripFill);  // above graphic 1's centred picture
    EXPECT_EQ(PixelOf(face, 40, 47 + 17), 0x0111);
    EXPECT_EQ(PixelOf(face, 60, 47), 0x0222);        // 44 high: from the top
    EXPECT_EQ(PixelOf(face, 90, 47 + 16), 0x0999);   // graphic 9 shows graphic 0's art
    EXPECT_EQ(PixelOf(face, 102, 47 + 12), 0x0777);  // the hued picture
    EXPECT_EQ(PixelOf(face, 257, 91), kStripFill);   // both corners inside
    EXPECT_EQ(PixelOf(face, 258, 91), 0x0505);
    EXPECT_EQ(menu->nameField->x, 39);
    EXPECT_EQ(menu->nameField->y, 103);
    EXPECT_EQ(menu->nameField->width, 218);
}

TEST_F(ObjPickerTest, AHueBeyondTheTableDrawsThePlainPicture) {
    std::vector<ObjPickerEntry> entries = Entries({3});
    entries[0].hue = 0x7FFF;
    CObjPickerGump* menu = Menu(entries);
    EXPECT_EQ(PixelOf(menu->frames[0].picture.get(), 40, 47 + 12), 0x7C00);
}

TEST_F(ObjPickerTest, PointingAndChoosingMeasureEntriesWithoutPicturesAlike) {
    // 20 wide, no picture, 10 wide: 25 pixels in lie on the third entry.
    CObjPickerGump* menu = Menu(Entries({1, kNoPicture, 3}));
    struct Case {
        int32_t x;
        int32_t hovered;
        const char* text;
    };
    // The pictures take up 20 + 0 + 10 = 30 pixels, so an offset of 31 is past the last one.
    // Offset 0 counts as off the row too, and the first entry is found from offset 1.
    for (const Case& c :
         {Case{41, 0, "e0"}, Case{40 + 25, 2, "e2"}, Case{40 + 31, -1, ""}, Case{40, -1, ""}}) {
        menu->OnMouseOver(c.x, 60);
        EXPECT_EQ(menu->hovered, c.hovered) << c.x;
        EXPECT_STREQ(menu->nameField->text, c.text) << c.x;
    }
    DoubleClick(menu, 40 + 25, 60);
    EXPECT_EQ(Manager().head, nullptr);
    // The entry at index 2 is answered as 3, with its graphic 3 and its hue 10 + 2.
    EXPECT_EQ(Sent(), Answer(3, 3, 12));
}

TEST_F(ObjPickerTest, DoubleClickingTheThirdPictureFromEntryTwoChoosesEntryFive) {
    CObjPickerGump* menu = Menu(Entries({1, 1, 1, 1, 1, 1}));
    // Setting first by hand leaves the old pictures on the strip, hence the call to DrawStrip.
    menu->first = 2;
    menu->DrawStrip();
    DoubleClick(menu, 40 + 45, 60);
    // With 20 pixels to a picture, offset 45 lies on the third one shown. That is index 2 + 2 = 4,
    // answered as 5 with hue 14.
    EXPECT_EQ(Sent(), Answer(5, 1, 14));
}

TEST_F(ObjPickerTest, ADoubleClickOffThePicturesOrWhileSlidingKeepsTheMenu) {
    CObjPickerGump* menu = Menu(Entries({1, 1}));
    DoubleClick(menu, 40 + 50, 60);  // past the two pictures
    DoubleClick(menu, 20, 20);       // off the row
    // The next double click lies on a picture and would choose it if the row stood still.
    menu->ScrollRight();
    DoubleClick(menu, 45, 60);
    EXPECT_EQ(Manager().head, menu);
    EXPECT_TRUE(Sent().empty());
}

TEST_F(ObjPickerTest, EscapeAnswersWithNothingChosen) {
    Menu(Entries({1, 2}));
    Manager().CloseEscapableGumps();
    EXPECT_EQ(Manager().head, nullptr);
    EXPECT_EQ(Sent(), Answer(0, 0, 0));
}

TEST_F(ObjPickerTest, ClosedWithoutAConnectionItSendsNothing) {
    CObjPickerGump* menu = Menu(Entries({1}));
    // The menu sends its answer while it is being destroyed, so at that moment it has to cope with
    // a null connection.
    delete g_App->connection;
    g_App->connection = nullptr;
    delete menu;  // as at exit, after the connection went
    EXPECT_EQ(Manager().head, nullptr);
}

// Covers width 0 and the eight slide widths from 1 to 120, since a step worked out from the width
// must neither be zero nor miss the end. The limit of 1000 ticks makes an endless slide fail
// instead of hanging the run.
TEST_F(ObjPickerTest, EverySlideEndsOnePictureOn) {
    std::vector<uint16_t> graphics{kNoPicture};
    for (uint16_t g = 11; g <= 18; ++g) graphics.push_back(g);
    for (uint16_t g : graphics) {
        CObjPickerGump* menu = Menu(Entries({g, g, g}));
        menu->ScrollRight();
        int ticks = 0;
        while (menu->scrolling && ticks < 1000) {
            menu->Tick();
            ++ticks;
        }
        EXPECT_EQ(menu->scrolling, 0u) << g;
        EXPECT_EQ(menu->first, 1) << g;
        menu->ScrollLeft();
        // Sliding left moves first back at once, before a single tick; the ticks then only bring
        // the offset down.
        EXPECT_EQ(menu->first, 0) << g;
        for (ticks = 0; menu->scrolling && ticks < 1000; ++ticks) menu->Tick();
        EXPECT_EQ(menu->scrolling, 0u) << g;
        EXPECT_EQ(menu->first, 0) << g;
        delete menu;
    }
}

TEST_F(ObjPickerTest, A44PixelPictureSlidesAQuarterAtATimeAndEasesIn) {
    CObjPickerGump* menu = Menu(Entries({17, 17}));
    menu->ScrollRight();
    std::vector<int32_t> offsets{menu->scrollOffset};
    while (menu->scrolling) {
        menu->Tick();
        offsets.push_back(menu->scrollOffset);
    }
    // The slide starts at 1 and gains 9 a tick, so it stops on the fifth tick, when 46 has passed
    // the width of 44. The way back starts at 43 and stops at -2, once it is below 0.
    EXPECT_EQ(offsets, (std::vector<int32_t>{1, 10, 19, 28, 37, 46}));
    menu->ScrollLeft();
    offsets = {menu->scrollOffset};
    while (menu->scrolling) {
        menu->Tick();
        offsets.push_back(menu->scrollOffset);
    }
    EXPECT_EQ(offsets, (std::vector<int32_t>{43, 34, 25, 16, 7, -2}));
}

TEST_F(ObjPickerTest, TheRowDoesNotSlidePastEitherEnd) {
    CObjPickerGump* menu = Menu(Entries({1, 1}));
    ObjPickerScrollLeft(menu);
    EXPECT_EQ(menu->scrolling, 0u);
    // Entry 1 is the last of the two, so there is nothing further to bring in from the right.
    menu->first = 1;
    ObjPickerScrollRight(menu);
    EXPECT_EQ(menu->scrolling, 0u);
    EXPECT_EQ(menu->first, 1);
}

TEST_F(ObjPickerTest, AnEntryWithoutTextShowsItsTileDataName) {
    FixtureItem shovel;
    shovel.name = "shovel";
    fixtures::WriteFixtureFile(ProgramFolder(), "tiledata.mul", TileDataFile({}, {{1, shovel}}));
    // The tile data has to be loaded before the menu is built, because an empty text is replaced
    // by the name of the graphic, here 1, when the menu takes over its entries.
    g_TileData.Construct();
    ASSERT_TRUE(g_TileData->Load(TileDataPath()));
    std::vector<ObjPickerEntry> entries = Entries({1, 1});
    entries[0].text.clear();
    CObjPickerGump* menu = Menu(entries);
    EXPECT_EQ(menu->entries[0].text, "shovel");
    EXPECT_EQ(menu->entries[1].text, "e1");
    menu->OnMouseOver(45, 60);
    EXPECT_STREQ(menu->nameField->text, "shovel");
    delete menu;
    g_TileData.Destroy();
}

TEST_F(ObjPickerTest, TheTitleKeepsItsFirst79Characters) {
    const std::string longTitle(100, 'T');
    CObjPickerGump* menu = Menu(Entries({1}), longTitle.c_str());
    EXPECT_EQ(std::strlen(menu->title), 79u);
}

TEST_F(ObjPickerTest, TheServersMenuWithAnEmptyTitleAndEntriesWithoutPictures) {
    struct Case {
        const char* what;
        Bytes msg;
        int32_t count;
    };
    // 7C, length, serial, menu id, title length 0, 2 entries.
    const Bytes head{0x7C, 0, 0, 1, 2, 3, 4, 5, 6, 0};
    // Joins the fixed head and a tail, then writes the total size into the low length byte. The
    // high byte stays 0, which holds as long as a message is shorter than 256 bytes.
    auto message = [&](std::initializer_list<uint8_t> tail) {
        Bytes m = head;
        m.insert(m.end(), tail);
        m[2] = static_cast<uint8_t>(m.size());
        return m;
    };
    // After the count, an entry is graphic (2 bytes), hue (2), text length (1) and the text. The
    // second case lacks the length byte and the third promises 9 characters but has 1; both lose
    // that entry and keep the one before it.
    const Case cases[] = {
        {"whole", message({2, 0x50, 0x00, 0, 0, 0, 0x00, 0x01, 0, 0, 3, 'a', 'b', 'c'}), 2},
        {"second entry cut", message({2, 0x50, 0x00, 0, 0, 0, 0x00, 0x01, 0, 0}), 1},
        {"text past the end", message({2, 0x50, 0x00, 0, 0, 0, 0x00, 0x01, 0, 0, 9, 'a'}), 1},
    };
    for (const Case& c : cases) {
        MsgReader reader(c.msg.data(), static_cast<uint32_t>(c.msg.size()));
        OnMsgItemMenu(reader);
        ASSERT_NE(Manager().head, nullptr) << c.what;
        auto* menu = static_cast<CObjPickerGump*>(Manager().head);
        EXPECT_STREQ(menu->title, "") << c.what;
        EXPECT_EQ(menu->serial, 0x01020304u);
        EXPECT_EQ(menu->menuId, 0x0506);
        ASSERT_EQ(menu->count, c.count) << c.what;
        EXPECT_EQ(menu->entries[0].graphic, kNoPicture);
        EXPECT_EQ(menu->EntryWidth(0), 0);
        if (c.count == 2) {
            EXPECT_EQ(menu->entries[1].text, "abc");
        }
        delete menu;
        Sent();
    }
}

}  // namespace
