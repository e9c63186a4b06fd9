// The hue picker: which hue a swatch gives at each shade, the shade slider and arrows, the
// marker and the swatches in both pixel layouts, and what closing with OK or a right click does
// in the options and dye forms.
#include "ingame/CHueGump.h"

#include <string>

#include "OptionsTestKit.h"
#include "fixtures/HuesFile.h"
#include "gump/CButtonGump.h"
#include "gump/CThumbGump.h"
#include "ingame/CHues.h"
#include "shell/Config.h"

namespace {

constexpr uint16_t kSwatch = 0x1234, kLastSwatch = 0x0BCD;

class HueGumpTest : public OptionsFixture {
protected:
    void SetUp() override {
        OptionsFixture::SetUp();
        // Cell 0 at shade 0 shows entry 1; the last cell at shade 4 entry 1000.
        FixtureHue first, last;
        // A swatch is painted in colour 16 of its hue's entry, and the entry is one less than the
        // hue: hue 2 reads entry 1, hue 1001 entry 1000.
        first.colours[16] = kSwatch;
        last.colours[16] = kLastSwatch;
        fixtures::WriteFixtureFile(ProgramFolder(), "hues.mul",
                                   HuesFile({{1, first}, {1000, last}}));
        // The table is made after hues.mul is written, so that it can load these entries.
        g_Hues.Construct();
    }
    void TearDown() override {
        g_Hues.Destroy();
        OptionsFixture::TearDown();
    }
    CHueGump* Picker(uint16_t hue) {
        auto* picker = new CHueGump(100, 100, "Speech Sample", hue);
        picker->AddToParent(nullptr);
        return picker;
    }
    // Reads the picker's own picture, stored row by row, so a test sees what was drawn into it
    // without drawing a screen.
    static uint16_t Pixel(const CHueGump* g, int32_t x, int32_t y) {
        const Bitmap16& p = *g->frames[0].picture;
        return p.Pixels()[y * p.width + x];
    }
    static void Press(CHueGump* g, int32_t x, int32_t y) {
        g->OnLButtonDown(x, y);
        g->OnLButtonUp(x, y);
    }
    void OpenArt() {
        std::map<uint32_t, PictureEntry> art;
        art[2310] = SolidArt(260, 170, 0x0001);
        Open(art);
    }
};

// Swatches are 8 x 8 pixels from (34, 34), 20 to a row and 10 rows, and each covers five
// neighbouring hues. The hue is 2 + 5 x cell + shade, with cell = 20 x row + column. For (100, 60)
// at shade 2 the column is 66 / 8 = 8 and the row 26 / 8 = 3, so 2 + 5 x 68 + 2 = 344.
TEST_F(HueGumpTest, ASwatchGivesItsHueAtTheShade) {
    OpenArt();
    CHueGump* picker = Picker(2);
    EXPECT_STREQ(picker->name, "hue gump");
    EXPECT_EQ(picker->shade, 0);
    struct Case {
        int32_t x, y, shade;
        uint16_t hue;
    };
    const Case cases[] = {
        {34, 34, 0, 2},      {41, 41, 0, 2},     {42, 34, 0, 7},    {34, 42, 0, 102},
        {193, 113, 4, 1001}, {193, 113, 0, 997}, {100, 60, 2, 344},  // column 8, row 3: cell 68
    };
    for (const Case& c : cases) {
        picker->shade = c.shade;
        Press(picker, c.x, c.y);
        EXPECT_EQ(picker->hue, c.hue) << c.x << "," << c.y;
        // The flag outlasts the button's release; it is the next press outside the swatches that
        // clears it.
        EXPECT_EQ(CHueGump::picking, 1u);
    }
    Press(picker, 200, 20);  // outside the swatches: no pick
    EXPECT_EQ(picker->hue, 344);
    EXPECT_EQ(CHueGump::picking, 0u);
}

TEST_F(HueGumpTest, TheShadeStaysInsideTheChosenCell) {
    OpenArt();
    // 53 - 2 = 51, which is cell 10 at shade 1; the cell's hues run from 52 to 56.
    CHueGump* picker = Picker(53);
    EXPECT_EQ(picker->shade, 1);
    picker->OnThumbMove(3, 4, picker->shadeThumb);
    EXPECT_EQ(picker->shade, 3);
    EXPECT_EQ(picker->hue, 55);
    CHueGump::ShadeUp(picker);
    // The second step up finds shade 4 already reached and must not run on into hue 57, the next
    // cell's first.
    CHueGump::ShadeUp(picker);
    EXPECT_EQ(picker->hue, 56);
    EXPECT_EQ(picker->shade, 4);
    for (int i = 0; i < 6; ++i) CHueGump::ShadeDown(picker);
    EXPECT_EQ(picker->hue, 52);
    EXPECT_EQ(picker->shade, 0);
}

TEST_F(HueGumpTest, SwatchesAndMarkerInBothLayouts) {
    OpenArt();
    for (bool use565 : {false, true}) {
        // The layout is chosen before the picker is made, because its swatches are drawn in that
        // layout as it opens.
        g_Config.use565 = use565;
        CHueGump* picker = Picker(2);
        const uint16_t white = use565 ? To565(0x7FFF) : 0x7FFF;
        EXPECT_EQ(Pixel(picker, 35, 35), use565 ? To565(kSwatch) : kSwatch);
        EXPECT_EQ(Pixel(picker, 38, 38), white) << "the marker's middle";
        EXPECT_EQ(Pixel(picker, 37, 38), white);
        EXPECT_EQ(Pixel(picker, 38, 39), white);
        EXPECT_EQ(Pixel(picker, 37, 37), use565 ? To565(kSwatch) : kSwatch) << "no corner";
        // Setting the fields directly redraws nothing, so the swatches are drawn again by hand.
        // The last cell begins at (186, 106), which puts the marker's middle at (190, 110).
        picker->shade = 4;
        picker->hue = 1001;
        picker->DrawHueSwatches();
        EXPECT_EQ(Pixel(picker, 187, 107), use565 ? To565(kLastSwatch) : kLastSwatch);
        EXPECT_EQ(Pixel(picker, 190, 110), white);
        delete picker;
    }
    // The configuration is global, so the layout is put back for the tests that follow.
    g_Config.use565 = false;
}

TEST_F(HueGumpTest, AHueOutsideTheGridIsShownAtItsEdge) {
    OpenArt();
    // The grid covers hues 2 to 1001, so two of these lie below it and two above. The marker goes
    // to the first or last cell while the hue is kept unchanged.
    for (uint16_t hue : {0, 1, 1002, 3000}) {
        CHueGump* picker = Picker(hue);
        EXPECT_GE(picker->shade, 0) << hue;
        EXPECT_LE(picker->shade, 4) << hue;
        EXPECT_EQ(picker->hue, hue) << "the hue itself stays";
        const int32_t x = hue < 2 ? 38 : 190, y = hue < 2 ? 38 : 110;
        EXPECT_EQ(Pixel(picker, x, y), 0x7FFF) << hue;
        delete picker;
    }
}

TEST_F(HueGumpTest, OkGivesTheOptionsTheHueAndARightClickDiscardsIt) {
    OpenArt();
    CClientCfgGump& o = OpenOptions();
    CHueGump* picker = Picker(2);
    // The flag tells the closing picker which of the options' colours to fill.
    picker->speechFlag = 1;
    Press(picker, 42, 34);
    delete picker;  // the OK button's DeleteThis
    EXPECT_EQ(o.speechColour, 7);
    EXPECT_EQ(g_App->speechHue, 946) << "nothing reaches the application before Apply";
    picker = Picker(7);
    picker->emoteFlag = 1;
    Press(picker, 34, 42);
    GumpRef<> alive(picker);
    // The click had picked hue 102, but the right click marks the picker cancelled before it goes,
    // so the emote colour keeps its 946.
    picker->OnRButtonUp(0, 0);
    EXPECT_EQ(alive.Get(), nullptr);
    EXPECT_EQ(o.emoteColour, 946);
    EXPECT_EQ(CHueGump::cancelled, 0u) << "cleared with the picker";
}

TEST_F(HueGumpTest, TheDyePickerIsCentredAndSendsItsChoiceWhenItCloses) {
    OpenArt();
    auto* picker = new CHueGump(0x40000123, 0x0BEE, 0x0E75);
    picker->AddToParent(nullptr);
    // Centred on a 640 x 480 screen: (640 - 260) / 2 = 190 and (480 - 170) / 2 = 155.
    EXPECT_EQ(picker->x, 190);
    EXPECT_EQ(picker->y, 155);
    EXPECT_EQ(picker->hue, 3);
    EXPECT_EQ(picker->shade, 1);
    picker->OnRButtonUp(0, 0);
    EXPECT_EQ(Manager().head, picker) << "a right click leaves it open";
    EXPECT_EQ(TakeSent(), Bytes{});
    Press(picker, 42, 34);  // column 1 at shade 1
    EXPECT_EQ(picker->hue, 8);
    CButtonGump* ok = nullptr;
    // The OK button is found by its art id, and its callback is then called directly with the
    // picker, as a click would do.
    for (CGump* c = picker->firstChild; c; c = c->next)
        if (c->IsButtonGump() && c->gumpArtId == 2311) ok = static_cast<CButtonGump*>(c);
    ASSERT_NE(ok, nullptr);
    ok->callback(picker);
    // After 0x95 come the serial, the second constructor argument and the hue, high byte first;
    // the third argument, 0x0E75, is not sent.
    EXPECT_EQ(TakeSent(), (Bytes{0x95, 0x40, 0x00, 0x01, 0x23, 0x0B, 0xEE, 0x00, 0x08}));
}

TEST_F(HueGumpTest, DraggingOutsideTheSwatchesMovesThePicker) {
    OpenArt();
    CHueGump* picker = Picker(2);
    // A press off the swatches starts a drag, and the window moves by the pointer's change, here
    // 10 and 5.
    picker->OnLButtonDown(220, 20);
    picker->OnMouseMove(230, 25);
    EXPECT_EQ(picker->x, 110);
    EXPECT_EQ(picker->y, 105);
    picker->OnLButtonUp(230, 25);
    picker->OnLButtonDown(34, 34);  // a pick follows the pointer over the swatches
    picker->OnMouseMove(42, 34);
    EXPECT_EQ(picker->hue, 7);
    // While a pick is under way the same mouse movement changes the hue and leaves the window
    // where it was.
    EXPECT_EQ(picker->x, 110);
}

}  // namespace
