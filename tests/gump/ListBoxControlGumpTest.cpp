// The drop-down list box: growth, screen limits, widening, the item under the pointer, scrolling
// while held outside, and what the release writes into the field.
#include "ControlTestKit.h"
#include "gump/CInputControlGump.h"
#include "gump/CListBoxControlGump.h"

namespace {

constexpr uint16_t kPiece = 0x0421, kCentre = 0x0842;

// Every background piece is 4 x 4: the rows start at y 4 and lie between x 4 and width - 4.
// Font 1's 'A' is 6 pixels wide.
class ListBox : public ControlFixture {
protected:
    void SetUp() override {
        ControlFixture::SetUp();
        std::map<uint32_t, PictureEntry> art;
        for (uint32_t id = 5100; id <= 5108; ++id)
            art[id] = SolidArt(4, 4, id == 5104 ? kCentre : kPiece);
        art[5109] = SolidArt(4, 15, 0x7FFF);
        art[5208] = SolidArt(4, 4, 0x001F);
        art[5209] = SolidArt(4, 4, 0x03E0);
        FixtureFont font1;
        font1['A'] = SolidGlyph(6, 8, 0, 0x7FFF);
        OpenData(art, {}, {std::nullopt, font1});
        parent = Parent(0, 0, 300, 200);
        field = new CInputControlGump(5, 5, parent, 100, 16, CInputControlGump::kList, 40, 1, 0,
                                      false, false, false);
        field->AddToParent(parent);
        field->numberValue = 2;
        g_Calls.clear();
    }
    CListBoxControlGump* Box(int32_t y, int32_t rows, int32_t items) {
        auto* box = new CListBoxControlGump(200, y, 100, nullptr, 1, 0, rows);
        for (int32_t i = 0; i < items; ++i) box->AddItem(static_cast<uint32_t>(i + 1), "A");
        box->targetField = field;
        box->AddToParent(nullptr);
        return box;
    }
    RecordingParent* parent = nullptr;
    CInputControlGump* field = nullptr;
};

TEST_F(ListBox, StartsEmptyAndHidden) {
    CListBoxControlGump* box = Box(100, 0, 0);
    EXPECT_EQ(box->visible, 0u);
    EXPECT_EQ(box->height, 8) << "the top and bottom edges";
    EXPECT_STREQ(box->name, "ListBoxControl gump");
}

TEST_F(ListBox, GrowsByARowPerItemAndStaysOnTheScreen) {
    struct Case {
        int32_t y, rows, items;
        int32_t height, finalY;
    };
    const Case cases[] = {
        {100, 0, 3, 8 + 45, 100},      {100, 2, 5, 8 + 30, 100},  // scrolling: two rows shown
        {460, 0, 2, 8 + 30, 480 - 38},  // pushed up to end at the screen's bottom
        {460, 2, 2, 8 + 30, 460 - 38},  // a scrolling box keeps 20 pixels free
        {0, 0, 40, 8 + 600, 0},         // taller than the screen: stays at the top
    };
    for (const Case& c : cases) {
        CListBoxControlGump* box = Box(c.y, c.rows, c.items);
        EXPECT_EQ(box->height, c.height) << c.y << " " << c.rows << " " << c.items;
        EXPECT_EQ(box->y, c.finalY) << c.y << " " << c.rows << " " << c.items;
        delete box;
    }
}

TEST_F(ListBox, RefusesTheHundredAndFirstAndCutsTexts) {
    CListBoxControlGump* box = Box(0, 5, 0);
    for (int i = 0; i < 101; ++i) box->AddItem(7, "short");
    EXPECT_EQ(box->count, 100);
    box->AddItem(8, std::string(60, 'z').c_str());
    auto* other = Box(0, 5, 0);
    other->AddItem(1, std::string(60, 'z').c_str());
    EXPECT_EQ(std::string(other->texts[0]), std::string(40, 'z'));
}

TEST_F(ListBox, WidensEvenlyForAWideText) {
    CListBoxControlGump* box = Box(100, 0, 0);
    box->AddItem(1, std::string(20, 'A').c_str());  // 120 pixels in a room of 92
    EXPECT_EQ(box->width, 128);
    EXPECT_EQ(box->x, 200 - 14);
}

TEST_F(ListBox, ItemUnderThePointerFollowsTheScroll) {
    CListBoxControlGump* box = Box(100, 2, 5);
    box->Redraw(-1);
    const std::pair<int32_t, int32_t> points[] = {
        {10, 4},   // first row
        {10, 19},  // second row
        {10, 3},   // the top edge
        {2, 10},   // the left edge
        {10, 34},  // the bottom edge
        {10, -5},  // above the box
    };
    const int32_t expected[] = {0, 1, -1, -1, -1, -1};
    for (size_t i = 0; i < std::size(points); ++i) {
        box->OnMouseMove(points[i].first, points[i].second);
        EXPECT_EQ(box->hoverItem, expected[i]) << i;
    }
    // Held below the box, it scrolls one row per idle while items remain.
    box->OnMouseMove(10, 50);
    for (int32_t want : {1, 2, 3, 3}) {
        box->OnIdle();
        EXPECT_EQ(box->firstShown, want);
    }
    box->OnMouseMove(10, 19);
    EXPECT_EQ(box->hoverItem, 4);
    // The highlight lies on the second shown row: rows 19 to 33, between the edges.
    const Bitmap16& picture = *box->frames[0].picture;
    EXPECT_NE(picture.Pixels()[20 * picture.width + 10], kCentre);
    EXPECT_EQ(picture.Pixels()[10 * picture.width + 10], kCentre);
    box->OnMouseMove(10, -1);
    for (int32_t want : {2, 1, 0, 0}) {
        box->OnIdle();
        EXPECT_EQ(box->firstShown, want);
    }
}

TEST_F(ListBox, ReleaseWritesANewItemIntoTheFieldAndCloses) {
    struct Case {
        int32_t pointerY;
        int32_t value;
        const char* text;
        std::vector<std::string> calls;
    };
    const Case cases[] = {
        {4 + 15 * 2, 3, "A", {"changed"}},  // the third item, id 3
        {4 + 15, 2, "", {}},                // id 2 is the field's value already
        {-10, 2, "", {}},                   // released outside the items
    };
    for (const Case& c : cases) {
        field->numberValue = 2;
        field->SetText("");
        g_Calls.clear();
        GumpRef<> box = Box(100, 0, 4);
        box->OnMouseMove(10, c.pointerY);
        box->OnLButtonUp(10, c.pointerY);
        EXPECT_EQ(box, nullptr) << c.pointerY;
        EXPECT_EQ(field->numberValue, c.value) << c.pointerY;
        EXPECT_STREQ(field->text, c.text) << c.pointerY;
        EXPECT_EQ(g_Calls, c.calls) << c.pointerY;
    }
}

}  // namespace
