// The edit list: rows appended and removed, the focus moving with them, the row limit, the
// scroll arrows' arts, which rows are shown, marking, the mobile list and dragging its window.
#include "ControlTestKit.h"
#include "gump/CButtonGump.h"
#include "gump/CEditListGump.h"
#include "gump/CInputControlGump.h"

namespace {

// Rows are 15 pixels apart (art 5031 is 14 high) from y 8; a list 60 high shows rows at 8, 23
// and 38 whole, and hides the fourth at 53.
class EditList : public ControlFixture {
protected:
    void SetUp() override {
        ControlFixture::SetUp();
        std::map<uint32_t, PictureEntry> art;
        for (uint32_t id = 3000; id <= 3008; ++id) art[id] = SolidArt(4, 4, 0x0421);
        art[5031] = SolidArt(80, 14, 0x0842);
        art[5037] = SolidArt(80, 14, 0x0843);
        art[5038] = SolidArt(80, 14, 0x0844);
        // 5002 is an arrow with nowhere to scroll; 5208 and 5209 are the up and down arrows when
        // they can.
        for (uint32_t id : {5002u, 5208u, 5209u}) art[id] = SolidArt(16, 16, 0x1000 + id);
        FixtureFont font1;
        font1['A'] = SolidGlyph(6, 8, 0, 0x7FFF);
        font1['B'] = SolidGlyph(6, 8, 0, 0x7FFF);
        // The typed line's font.
        FixtureFont font3;
        for (uint8_t c : {'A', 'B'}) font3[c] = SolidGlyph(4, 6, 0, 0x7FFF);
        // The caret adds 2 to the shown width, so a width of 8 for "AB" (two letters of 4) means
        // no caret is drawn.
        font3['_'] = SolidGlyph(2, 6, 0, 0x7FFF);
        OpenData(art, {}, {std::nullopt, font1, std::nullopt, font3});
        window = Parent(50, 50, 300, 200);
    }
    CEditListGump* List(std::initializer_list<const char*> rows, int32_t maxRows = 10,
                        bool mobiles = false) {
        // The mobile list uses the constructor without a text length; the other one limits its
        // rows to 20 letters.
        auto* list = mobiles ? new CEditListGump(10, 10, 120, 60, 3000, maxRows)
                             : new CEditListGump(10, 10, 120, 60, 3000, maxRows, 20);
        list->AddToParent(window);
        for (const char* text : rows) list->AddRow(text, 0);
        // Adding rows may leave calls behind, so they are dropped and a test sees only its own.
        g_Calls.clear();
        return list;
    }
    // The pointers are a snapshot in list order. Call this again after a row was added or removed.
    static std::vector<CEditListGump::Row*> Rows(const CEditListGump* list) {
        std::vector<CEditListGump::Row*> rows;
        for (CEditListGump::Row* r = list->firstRow; r; r = r->next) rows.push_back(r);
        return rows;
    }
    // Joins the texts with a bar, so an empty last row shows as a bar at the end: "A|B|" is three
    // rows.
    static std::string Texts(const CEditListGump* list) {
        std::string out;
        for (CEditListGump::Row* r : Rows(list))
            out += std::string(out.empty() ? "" : "|") + r->control->text;
        return out;
    }
    static std::vector<int32_t> Ys(const CEditListGump* list) {
        std::vector<int32_t> ys;
        for (CEditListGump::Row* r : Rows(list)) ys.push_back(r->control->y);
        return ys;
    }
    static std::vector<uint32_t> Shown(const CEditListGump* list) {
        std::vector<uint32_t> shown;
        for (CEditListGump::Row* r : Rows(list)) shown.push_back(r->control->visible);
        return shown;
    }
    static std::pair<int32_t, int32_t> Arrows(const CEditListGump* list) {
        return {list->upButton->gumpArtId, list->downButton->gumpArtId};
    }
    RecordingParent* window = nullptr;
};

TEST_F(EditList, RowsAreAppendedBelowEachOtherAndShownWhileTheyFit) {
    CEditListGump* list = List({"A"});
    EXPECT_EQ(Arrows(list), std::make_pair(5002, 5002)) << "one row: nothing below";
    list->AddRow("B", 7);
    // The down arrow comes alive with the second row although both rows fit, because scrolling
    // goes on until the last row stands at the top.
    EXPECT_EQ(Arrows(list), std::make_pair(5002, 5209));
    list->AddRow("", 0);
    list->AddRow("", 0);
    EXPECT_EQ(list->rowCount, 4);
    // The third row ends at 38 + 14 = 52, inside the height of 60. The fourth would end at 67, so
    // it is hidden whole.
    EXPECT_EQ(Ys(list), (std::vector<int32_t>{8, 23, 38, 53}));
    EXPECT_EQ(Shown(list), (std::vector<uint32_t>{1, 1, 1, 0}));
    CInputControlGump* second = Rows(list)[1]->control;
    // The 7 given to AddRow is kept in the row's control.
    EXPECT_EQ(second->numberValue, 7);
    EXPECT_EQ(second->x, 10);
    EXPECT_EQ(second->hue, 902);
    EXPECT_EQ(second->font, 1);
    EXPECT_EQ(second->editable, 1u);
    EXPECT_EQ(second->maxLength, 20);
    EXPECT_EQ(list->upButton->x, 120 - 26);
    EXPECT_EQ(list->downButton->y, 60 - 26);
}

TEST_F(EditList, RefusesRowsPastItsLimitAndCutsTexts) {
    CEditListGump* list = List({"A", "B", "A", "B"}, 3);
    // The fourth row is dropped without an error; the limit given here was 3.
    EXPECT_EQ(list->rowCount, 3);
    // A limit of 500 does not lift the cap of 100.
    CEditListGump* big = List({}, 500);
    for (int i = 0; i < 120; ++i) big->AddRow("", 0);
    EXPECT_EQ(big->rowCount, 100) << "rows past 100 are dropped";
    // The full list would refuse another row, so one is removed to make room for the long text.
    big->RemoveRow(big->lastRow);
    big->AddRow(std::string(30, 'A').c_str(), 0);
    EXPECT_EQ(std::string(big->lastRow->control->text), std::string(20, 'A'));
}

TEST_F(EditList, TypingIntoTheLastRowAppendsAnEmptyOne) {
    CEditListGump* list = List({"A", ""});
    // The letter fills the empty last row, and the list then adds a new empty one. The window
    // hears of one change, not two.
    Rows(list)[1]->control->OnKey('B');
    EXPECT_EQ(Texts(list), "A|B|");
    EXPECT_EQ(g_Calls, std::vector<std::string>{"changed"});
    Rows(list)[0]->control->OnKey('B');
    EXPECT_EQ(Texts(list), "AB|B|") << "a middle row only changes";
}

// A window that also notes how the typed line was last shown when a row tells it of a change.
class LineWatchingParent : public RecordingParent {
public:
    explicit LineWatchingParent(const TypedLine& line)
        : RecordingParent(50, 50, 300, 200), line_(line) {}
    void OnChildChanged(CGump* control) override {
        RecordingParent::OnChildChanged(control);
        // Extends the entry that the base call has just added, so that call has to come first;
        // without it the list could be empty here.
        g_Calls.back() += ", line " + std::to_string(line_.Shown());
    }

private:
    const TypedLine& line_;
};

TEST_F(EditList, ClearingARowRemovesItAndTheFocusMovesToTheRowAbove) {
    TypedLine line;
    // List attaches to the window member, so the fixture's window is replaced by the one that
    // watches the line.
    delete window;
    window = new LineWatchingParent(line);
    window->AddToParent(nullptr);
    struct Case {
        int cleared;
        std::string texts;
        int focusRow;  // in the rows left
    };
    // Clearing row 1 sends the focus up to row 0. Row 0 has none above it, so the row that moves
    // into its place takes the focus, again index 0.
    const Case cases[] = {{1, "A|", 0}, {0, "B|", 0}};
    for (const Case& c : cases) {
        CEditListGump* list = List({"A", "B", ""});
        CInputControlGump* cleared = Rows(list)[c.cleared]->control;
        Manager().SetFocus(cleared);
        line.Type("AB");
        g_Calls.clear();
        // Removing the only letter takes the row out of the list, so its control must not be used
        // after this call.
        cleared->OnKey(8);  // Backspace
        EXPECT_EQ(Texts(list), c.texts) << c.cleared;
        EXPECT_EQ(Ys(list), (std::vector<int32_t>{8, 23})) << c.cleared;
        CInputControlGump* focused = Rows(list)[c.focusRow]->control;
        EXPECT_EQ(Manager().focus, focused) << c.cleared;
        // The caret stands behind the row's single letter.
        EXPECT_EQ(focused->caret, 1) << c.cleared;
        // The focus moved (the typed line is refreshed: "AB" without caret), then the window
        // heard it.
        EXPECT_EQ(g_Calls, std::vector<std::string>{"changed, line 8"}) << c.cleared;
        EXPECT_EQ(Arrows(list), std::make_pair(5002, 5209)) << c.cleared;
        delete list;
    }
}

TEST_F(EditList, ScrollingMovesTheRowsAndTheArrowArts) {
    CEditListGump* list = List({"A", "B", "A", "B", ""});
    CEditListGump::ScrollUp(list);
    EXPECT_EQ(list->scrollRow, 0) << "at the top already";
    CEditListGump::ScrollDown(list);
    EXPECT_EQ(list->scrollRow, 1);
    // One step moves each row up by 15: the first goes from 8 to -7 and is hidden, and the fourth
    // moves from 53 to 38 and appears.
    EXPECT_EQ(Ys(list), (std::vector<int32_t>{-7, 8, 23, 38, 53}));
    EXPECT_EQ(Shown(list), (std::vector<uint32_t>{0, 1, 1, 1, 0}));
    EXPECT_EQ(list->topRow, Rows(list)[1]);
    EXPECT_EQ(Arrows(list), std::make_pair(5208, 5209));
    // Six steps down are asked for in all, but with five rows the offset stops at 4, where the
    // last row is at the top.
    for (int i = 0; i < 5; ++i) CEditListGump::ScrollDown(list);
    EXPECT_EQ(list->scrollRow, 4) << "the last row stays";
    EXPECT_EQ(Arrows(list), std::make_pair(5208, 5002));
    // A row appended while scrolled lands below the last one.
    list->AddRow("", 0);
    // With the offset at 4, the sixth row lands at 8 + (5 - 4) * 15 = 23, not at its unscrolled
    // 83.
    EXPECT_EQ(Ys(list).back(), 23);
    // Four steps would do; the rest have to be ignored at the top.
    for (int i = 0; i < 9; ++i) CEditListGump::ScrollUp(list);
    EXPECT_EQ(Ys(list).front(), 8);
    EXPECT_EQ(list->topRow, Rows(list)[0]);
    EXPECT_EQ(Arrows(list), std::make_pair(5002, 5209));
}

TEST_F(EditList, TabMovesTheFocusDownAndScrollsToShowIt) {
    CEditListGump* list = List({"A", "B", "A", ""});
    Manager().SetFocus(Rows(list)[1]->control);
    list->OnTab();
    EXPECT_EQ(Manager().focus, Rows(list)[2]->control);
    EXPECT_EQ(list->scrollRow, 0);
    list->OnTab();
    EXPECT_EQ(Manager().focus, Rows(list)[3]->control);
    // One step is enough: the row moves from 53 to 38 and ends at 52, inside the 60.
    EXPECT_EQ(list->scrollRow, 1) << "the fourth row ended below the list";
}

TEST_F(EditList, ClickMarksTheRowUntilTheRowTakesTheFocus) {
    CEditListGump* list = List({"A", "B", ""});
    CInputControlGump* first = Rows(list)[0]->control;
    CInputControlGump* second = Rows(list)[1]->control;
    list->OnChildClick(first);
    EXPECT_EQ(first->hue, 88);
    // The list takes the focus itself, which is how a marked row can be deleted by key.
    EXPECT_EQ(Manager().focus, list);
    list->OnChildClick(second);
    EXPECT_EQ(first->hue, 902) << "the former mark is taken back";
    EXPECT_EQ(second->hue, 88);
    // The editable row takes the focus itself: the list loses it and unmarks the row.
    Manager().SetFocus(second);
    // Losing the focus gives the row its usual hue 902 back and clears the selection.
    EXPECT_EQ(second->hue, 902);
    EXPECT_EQ(list->selectedRow, nullptr);
}

TEST_F(EditList, MobileListPicksRowsAndDeletesTheMarkedOne) {
    CEditListGump* list = List({"Wolf", "(new)"}, 10, true);
    CInputControlGump* last = Rows(list)[1]->control;
    EXPECT_EQ(last->editable, 0u);
    EXPECT_EQ(last->pickMobile, 1u);
    EXPECT_EQ(last->maxLength, 29);
    // SetText alone tells the list nothing here, so the next line reports the change as a control
    // would.
    last->SetText("Bear");  // a picked mobile
    list->OnChildChanged(last);
    // Filling the last row adds a new one. In this list it reads "(new)" instead of being empty.
    EXPECT_EQ(Texts(list), "Wolf|Bear|(new)");
    list->OnChildClick(Rows(list)[2]->control);
    list->OnKey(kGumpKeyDelete);
    // The last row is the one to fill next, so Delete leaves it even when it is marked.
    EXPECT_EQ(list->rowCount, 3) << "the last row stays";
    list->OnChildClick(Rows(list)[0]->control);
    list->OnKey(kGumpKeyDelete);
    EXPECT_EQ(Texts(list), "Bear|(new)");
}

TEST_F(EditList, PressAndMoveDragsTheWindowAndRightReleaseGoesToIt) {
    CEditListGump* list = List({""});
    list->OnLButtonDown(40, 40);
    list->OnMouseMove(44, 36);
    EXPECT_EQ(std::make_pair(window->x, window->y), std::make_pair(50, 50)) << "4 pixels stay";
    list->OnMouseMove(45, 40);
    // The distance counts from the press at (40, 40), not from the last move: 45 - 40 = 5 passes
    // the threshold, and the window moves by the full 5, from 50 to 55.
    EXPECT_EQ(std::make_pair(window->x, window->y), std::make_pair(55, 50));
    list->OnLButtonUp(45, 40);
    list->OnMouseMove(60, 60);
    EXPECT_EQ(window->x, 55);
    list->OnRButtonUp(30, 30);
    // The window is told 0,0 and not the point of the release. This is also the only call, so
    // dragging reported nothing.
    EXPECT_EQ(g_Calls, std::vector<std::string>{"right up 0,0"});
}

}  // namespace
