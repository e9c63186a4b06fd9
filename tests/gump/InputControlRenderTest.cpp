/*
 * Checks what an input field draws by giving it small one-colour art and glyphs and reading pixels
 * back from its own picture. The tests write a field's members directly and then call RenderText,
 * because such a write alone does not redraw; hovering and releasing the focus are expected to
 * redraw by themselves. Text starts at column 3 and row 2, and the expected positions are worked
 * out from that and the glyph widths. The suite runs once for RGB555 and once for RGB565.
 */
#include "ControlTestKit.h"
#include "gump/CInputControlGump.h"

namespace {

using Field = CInputControlGump;

// A field is given kBar alone and takes the next two ids for the middle and right pieces, so the
// three must stay consecutive. No test passes kArrow: a centred field asks for that id itself.
constexpr int32_t kNormal = 100, kLocked = 101, kEmpty = 102, kHover = 103, kHighlight = 104,
                  kBar = 110, kArrow = 5009;
// The colours are distinct and nonzero, so a pixel tells which art it came from and 0 means
// nothing was drawn there.
constexpr uint16_t kNormalColour = 0x0001, kLockedColour = 0x0002, kEmptyColour = 0x0003,
                   kHoverColour = 0x0004, kHighlightColour = 0x0005, kArrowColour = 0x0006,
                   kBarLeft = 0x0007, kBarMiddle = 0x0008, kBarRight = 0x0009;

class InputControlRender : public ControlFixture, public testing::WithParamInterface<bool> {
protected:
    void SetUp() override {
        g_Config.use565 = GetParam();
        ControlFixture::SetUp();
        OpenData({{kNormal, SolidArt(20, 6, kNormalColour)},
                  {kLocked, SolidArt(20, 6, kLockedColour)},
                  {kEmpty, SolidArt(20, 6, kEmptyColour)},
                  {kHover, SolidArt(20, 6, kHoverColour)},
                  {kHighlight, SolidArt(20, 6, kHighlightColour)},
                  {kBar, SolidArt(2, 6, kBarLeft)},
                  {kBar + 1, SolidArt(2, 6, kBarMiddle)},
                  {kBar + 2, SolidArt(2, 6, kBarRight)},
                  {kArrow, SolidArt(2, 2, kArrowColour)}},
                 {}, ControlFonts());
    }
    // Makes a field without background art, so pixels that no glyph covers stay 0. The two numbers
    // after the parent are its size and the last argument is false; the tests that write 0 or 10
    // there pass art ids instead.
    static Field* Plain(int32_t w = 20, int32_t h = 12, uint8_t type = Field::kText,
                        bool centred = false) {
        auto* field =
            new Field(5, 5, nullptr, w, h, type, 30, kControlFont, 0, true, centred, false);
        field->AddToParent(nullptr);
        return field;
    }
    // Expected colours are written as RGB555 and converted only when the run uses RGB565.
    static uint16_t Shown(uint16_t colour) { return g_Config.use565 ? To565(colour) : colour; }
    static uint16_t Glyph(char c) { return Shown(GlyphColour(c)); }
    // Nothing checks the range: x and y must lie inside the picture of the first frame.
    static uint16_t Pixel(const Field& f, int32_t x, int32_t y) {
        const Bitmap16& picture = *f.frames[0].picture;
        return picture.Pixels()[y * picture.width + x];
    }
    // Where the first column of a 2 x 3 glyph drawn by the field starts in its rows 2-4.
    static void ExpectGlyphAt(const Field& f, int32_t x, char c) {
        for (int32_t y = 2; y <= 4; ++y) {
            EXPECT_EQ(Pixel(f, x, y), Glyph(c)) << c << " at " << x << "," << y;
            EXPECT_EQ(Pixel(f, x + 1, y), Glyph(c)) << c << " at " << x + 1 << "," << y;
        }
    }
};

TEST_P(InputControlRender, AnArtFieldIsOneRowTallerThanItsArt) {
    Field text(0, 0, nullptr, kNormal, kLocked, Field::kText, 30, kControlFont, 0, true, false, 0);
    EXPECT_EQ(text.width, 20);
    EXPECT_EQ(text.height, 7);
    EXPECT_EQ(text.caret, 0);
    EXPECT_EQ(text.barBackground, 0u);
    EXPECT_EQ(Pixel(text, 19, 5), Shown(kNormalColour));
    EXPECT_EQ(Pixel(text, 0, 6), 0);
    Field number(0, 0, nullptr, kNormal, kLocked, Field::kNumber, 30, kControlFont, 0, true, false,
                 0);
    // The value 0 shows as one digit, so the caret stands after it, while the empty text field has
    // its caret at 0.
    EXPECT_EQ(number.caret, 1);
    ExpectGlyphAt(number, 3, '0');
}

TEST_P(InputControlRender, AWidthGivenMakesTheBackgroundAThreePieceBar) {
    Field field(0, 0, nullptr, kBar, 0, Field::kText, 30, kControlFont, 0, true, false, 10);
    EXPECT_EQ(field.width, 10);
    EXPECT_EQ(field.height, 7);
    EXPECT_EQ(field.barBackground, 1u);
    // The end pieces take 2 columns each, which leaves 10 - 4 = 6, so the middle piece is laid
    // three times.
    const uint16_t row[] = {kBarLeft,   kBarLeft,   kBarMiddle, kBarMiddle, kBarMiddle,
                            kBarMiddle, kBarMiddle, kBarMiddle, kBarRight,  kBarRight};
    for (int32_t x = 0; x < 10; ++x) EXPECT_EQ(Pixel(field, x, 0), Shown(row[x])) << x;
}

TEST_P(InputControlRender, TheBackgroundArtByHighlightHoverEmptyAndLocked) {
    struct Case {
        bool highlighted, hovered, empty, locked;
        uint16_t colour;
    };
    // Each row drops the condition that won in the row before and keeps the lower ones set, which
    // proves the ranking and not just the single cases.
    const Case cases[] = {
        {true, true, true, true, kHighlightColour},  {false, true, true, true, kHoverColour},
        {false, false, true, true, kEmptyColour},    {false, false, false, true, kLockedColour},
        {false, false, false, false, kNormalColour},
    };
    Field field(0, 0, nullptr, kNormal, kLocked, Field::kText, 30, kControlFont, 0, true, false, 0);
    field.emptyArt = kEmpty;
    field.hoverArt = kHover;
    field.highlightArt = kHighlight;
    for (const Case& c : cases) {
        field.highlighted = c.highlighted;
        field.hovered = c.hovered;
        field.locked = c.locked;
        std::strcpy(field.text, c.empty ? "" : "a");
        field.RenderText();
        EXPECT_EQ(Pixel(field, 0, 0), Shown(c.colour))
            << c.highlighted << c.hovered << c.empty << c.locked;
    }
    // The last case left hover and lock off and the text "a", so without highlight art the choice
    // falls through to the normal art.
    field.highlighted = 1;
    field.highlightArt = 0;  // no art: the next rule
    field.RenderText();
    EXPECT_EQ(Pixel(field, 0, 0), Shown(kNormalColour));
}

TEST_P(InputControlRender, TheTextStartsAtTheMarginsFromTheScrollPosition) {
    Field* field = Plain();
    std::strcpy(field->text, "ab");
    field->RenderText();
    ExpectGlyphAt(*field, 3, 'a');
    ExpectGlyphAt(*field, 5, 'b');
    EXPECT_EQ(Pixel(*field, 2, 3), 0);
    EXPECT_EQ(Pixel(*field, 3, 1), 0);
    // The scroll counts characters, not pixels: 1 skips the whole "a" and "b" moves to the margin.
    field->scroll = 1;
    field->RenderText();
    ExpectGlyphAt(*field, 3, 'b');
}

TEST_P(InputControlRender, ACentredFieldCentresItsTextAndShowsTheDropDownArrow) {
    Field* field = Plain(20, 12, Field::kText, true);
    std::strcpy(field->text, "ab");
    field->RenderText();
    // "a" at (20 - 4) / 2 = 8, below the arrow at (20 - 3 - 9, 1) drawn over it.
    EXPECT_EQ(Pixel(*field, 8, 3), Glyph('a'));
    EXPECT_EQ(Pixel(*field, 9, 4), Glyph('a'));
    EXPECT_EQ(Pixel(*field, 7, 3), 0);
    EXPECT_EQ(Pixel(*field, 8, 1), Shown(kArrowColour));
    // The arrow covers rows 1 and 2 and the glyph rows 2 to 4, so they share row 2. ExpectGlyphAt
    // reads that row and works only after the lock has removed the arrow.
    EXPECT_EQ(Pixel(*field, 9, 2), Shown(kArrowColour));
    field->locked = 1;
    field->RenderText();
    EXPECT_EQ(Pixel(*field, 8, 1), 0);
    ExpectGlyphAt(*field, 8, 'a');
    // 16 + 2 * 3 reaches 20: cut at the margin instead.
    std::strcpy(field->text, "abcdefgh");
    field->RenderText();
    ExpectGlyphAt(*field, 3, 'a');
}

TEST_P(InputControlRender, ANumberIsCentredOrAtTheMargin) {
    Field* centred = Plain(20, 12, Field::kNumber, true);
    centred->numberValue = 42;
    centred->RenderText();
    ExpectGlyphAt(*centred, 8, '4');
    ExpectGlyphAt(*centred, 10, '2');
    Field* plain = Plain(20, 12, Field::kNumber);
    plain->numberValue = -7;
    plain->RenderText();
    EXPECT_EQ(Pixel(*plain, 3, 3), 0);  // the font has no "-"
    plain->numberValue = 7;
    plain->RenderText();
    ExpectGlyphAt(*plain, 3, '7');
}

// The caret "_" is drawn at row baseline 2 + top margin 2 + 2 = 6.
TEST_P(InputControlRender, TheFocusedFieldShowsItsCaretMeasuredOverWhatItShows) {
    Field* field = Plain(30);
    std::strcpy(field->text, "abc");
    field->caret = 1;
    Manager().SetFocus(field);
    field->RenderText();
    // The caret stands after one character, at 3 + 2 = 5. Over the stars below it moves to 3 + 3 =
    // 6.
    EXPECT_EQ(Pixel(*field, 5, 6), Glyph('_'));
    EXPECT_EQ(Pixel(*field, 6, 6), Glyph('_'));
    EXPECT_EQ(Pixel(*field, 4, 6), 0);

    field->password = 1;  // over the stars, 3 wide
    field->RenderText();
    for (int32_t x = 3; x < 12; ++x) EXPECT_EQ(Pixel(*field, x, 3), Glyph('*')) << x;
    EXPECT_EQ(Pixel(*field, 5, 6), 0);
    EXPECT_EQ(Pixel(*field, 6, 6), Glyph('_'));

    Manager().ReleaseFocus();  // redrawn without the caret
    EXPECT_EQ(Pixel(*field, 6, 6), 0);
    for (int32_t x = 3; x < 12; ++x) EXPECT_EQ(Pixel(*field, x, 3), Glyph('*')) << x;
}

TEST_P(InputControlRender, AMultiLineFieldWrapsItsTextAndPlacesTheCaretOnItsLine) {
    Field* field = Plain(18, 12);  // wrapped at 12: "ab cd" and "ef"
    field->multiline = 1;
    std::strcpy(field->text, "ab cd ef");
    field->caret = 8;
    Manager().SetFocus(field);
    field->RenderText();
    // The blank is 1 wide, so "ab cd" takes 2 + 2 + 1 + 2 + 2 = 9 columns and its "d" starts at 3
    // + 7 = 10. Adding " ef" would make 14, past the limit of 12, so "ef" goes to the next line.
    ExpectGlyphAt(*field, 3, 'a');
    ExpectGlyphAt(*field, 10, 'd');
    for (int32_t y = 5; y <= 7; ++y) EXPECT_EQ(Pixel(*field, 3, y), Glyph('e')) << y;
    // On the second line, 3 rows down, after " ef": the caret layout counts the blank at the
    // break into the next line.
    EXPECT_EQ(Pixel(*field, 8, 9), Glyph('_'));
    EXPECT_EQ(Pixel(*field, 7, 9), 0);
}

TEST_P(InputControlRender, HoverRedrawsWithTheHoverArt) {
    Field field(0, 0, nullptr, kNormal, kLocked, Field::kText, 30, kControlFont, 0, true, false, 0);
    field.OnMouseOver(1, 1);
    EXPECT_EQ(Pixel(field, 0, 0), Shown(kNormalColour));
    // Ends the first hover, so that the second OnMouseOver enters the field anew with the art in
    // place.
    field.OnMouseLeave();
    field.hoverArt = kHover;
    field.OnMouseOver(1, 1);
    EXPECT_EQ(field.hovered, 1u);
    EXPECT_EQ(Pixel(field, 0, 0), Shown(kHoverColour));
    field.OnMouseLeave();
    EXPECT_EQ(Pixel(field, 0, 0), Shown(kNormalColour));
}

INSTANTIATE_TEST_SUITE_P(Layouts, InputControlRender, testing::Bool(),
                         [](const auto& info) { return info.param ? "rgb565" : "rgb555"; });

}  // namespace
