// The login server list: choosing at the next idle while the button is held, the exact
// MsgSelectServer, the waiting text afterwards, the right-button cancel and the scroll spots.
#include "ControlTestKit.h"
#include "gump/CButtonGump.h"
#include "gump/CScrollChoiceGump.h"
#include "gump/CWaitingGump.h"
#include "net/CConnection.h"
#include "net/ConnectionSettings.h"

namespace {

// A box's state copied into plain values, so a whole list of boxes can be compared at once.
// showAgain is compared as a pointer.
struct Shown {
    std::string text;
    CGump* showAgain;
    bool large, exitOnClose;
    bool operator==(const Shown&) const = default;
};
// The message boxes standing at top level, front first.
std::vector<Shown> ShownBoxes() {
    std::vector<Shown> shown;
    // Only the top-level chain is walked; a box that is a child of another gump is not counted.
    for (CGump* g = g_GumpManager->head; g; g = g->next) {
        if (!g->IsWaitingGump()) continue;
        auto* box = static_cast<CWaitingGump*>(g);
        shown.push_back({box->text, box->showAgain.Get(), box->large != 0, box->exitOnClose != 0});
    }
    return shown;
}

// Art 1226's text area starts at (34, 34); font 5's "Aq" is 10 pixels high, so entry n's line
// is rows 34 + 10n to 43 + 10n.
class ScrollChoice : public ControlFixture {
protected:
    void SetUp() override {
        ControlFixture::SetUp();
        // Connection and settings are globals, so they are renewed here and reset again in
        // TearDown; otherwise the autoReconnect set by one test would reach the next.
        g_App->connection = new CConnection;
        g_ConnectionSettings = ConnectionSettings{};
    }
    void TearDown() override {
        delete g_App->connection;
        g_App->connection = nullptr;
        g_ConnectionSettings = ConnectionSettings{};
        ControlFixture::TearDown();
    }

    // Call this before making a list. With withFont false no fonts are opened at all, not merely
    // font 5.
    void OpenArtAndFont(bool withFont = true) {
        FixtureFont font5;
        font5['A'] = SolidGlyph(6, 10, 0, 0x7FFF);
        font5['q'] = SolidGlyph(6, 10, 0, 0x7FFF);
        // Slots 0 to 4 stay empty; they are there so that the fixture's font gets index 5.
        std::vector<std::optional<FixtureFont>> fonts(6);
        fonts[5] = font5;
        // The large message box, with its button at screen (282, 292).
        OpenData({{1226, SolidArt(240, 290, 0x0421)},
                  {1140, SolidArt(340, 210, 0x0421)},
                  {1147, SolidArt(20, 10, 0x0421)}},
                 {}, withFont ? fonts : decltype(fonts){});
    }

    // The login server list with three servers, as the login flow shows it.
    CScrollChoiceGump* ServerList() {
        auto* list = new CScrollChoiceGump(nullptr, kServerChoiceArt);
        // The ids differ from the positions, so sending a position in place of an id would be
        // noticed: the second entry, at index 1, has id 2.
        list->AddChoice(7, "Ashford", 0);
        list->AddChoice(2, "Brindle", 946);
        list->AddChoice(300, "Corvel", 0);
        list->Redraw();
        list->AddToParent(nullptr);
        Manager().modal = list;
        return list;
    }
    std::vector<uint8_t> Sent() const {
        const CConnection& c = *g_App->connection;
        return {c.sendBuffer, c.sendBuffer + c.sendFill};
    }
};

TEST_F(ScrollChoice, IsCentredOnTheScreenWithTwoScrollSpots) {
    OpenArtAndFont();
    CScrollChoiceGump* list = ServerList();
    // Half the screen less half of the 240 x 290 art.
    EXPECT_EQ(list->x, 320 - 120);
    EXPECT_EQ(list->y, 240 - 145);
    EXPECT_STREQ(list->name, "scrollchoice gump");
    int spots = 0;
    for (CGump* g = list->firstChild; g; g = g->next) spots += g->IsButtonGump();
    EXPECT_EQ(spots, 2);
}

TEST_F(ScrollChoice, HeldPressChoosesAtTheNextIdleAndSendsTheServersId) {
    OpenArtAndFont();
    Top("main menu");
    // The list deletes itself when a choice is made, so it is held by a GumpRef, which can be
    // tested afterwards where a plain pointer could not.
    GumpRef<> list = ServerList();
    // y 49 lies in rows 44 to 53, the line of entry 1. The press alone sends nothing; the choice
    // is carried out by OnIdle.
    list->OnLButtonDown(40, 34 + 10 + 5);  // the second line
    EXPECT_TRUE(Sent().empty()) << "nothing before the idle";
    list->OnIdle();
    EXPECT_EQ(list, nullptr) << "the list deletes itself";
    // The id follows 0xA0 in two bytes, high byte first.
    EXPECT_EQ(Sent(), (std::vector<uint8_t>{0xA0, 0x00, 0x02}));
    EXPECT_EQ(g_App->newServerId, 2);
    EXPECT_EQ(ShownBoxes(), (std::vector<Shown>{{"Connecting... ", nullptr, true, false}}));
    CGump* box = Manager().messageGump;
    ASSERT_NE(box, nullptr);
    // The waiting box takes over the modal place that the deleted list held.
    EXPECT_EQ(Manager().modal, box);
    // The box has no button while the server is asked: neither a click nor Enter closes it.
    EXPECT_EQ(Manager().GumpAt(283, 293, nullptr, false), box);
    box->OnKey(13);
    EXPECT_EQ(Manager().messageGump.Get(), box);
}

TEST_F(ScrollChoice, PressOutsideTheEntriesChoosesNothing) {
    OpenArtAndFont();
    // Three entries fill rows 34 to 63, so y 65 is below the last one although it is still over
    // the art.
    const std::pair<int32_t, int32_t> misses[] = {
        {33, 40},           // left of the text area
        {205, 40},          // right of it
        {40, 34 + 30 + 1},  // below the third and last entry
    };
    for (auto [px, py] : misses) {
        GumpRef<> list = ServerList();
        list->OnLButtonDown(px, py);
        list->OnIdle();
        // A second idle shows that the missed press has left no choice pending.
        list->OnIdle();
        EXPECT_NE(list, nullptr) << px << "," << py;
        EXPECT_TRUE(Sent().empty()) << px << "," << py;
        // A miss leaves the list open, so it is deleted here before the next case makes its own.
        delete list.Get();
    }
}

TEST_F(ScrollChoice, ReleaseBeforeTheIdleChoosesNothing) {
    OpenArtAndFont();
    GumpRef<> list = ServerList();
    list->OnLButtonDown(40, 36);
    // The release withdraws the press, so the idle finds nothing to choose.
    list->OnLButtonUp(40, 36);
    list->OnIdle();
    EXPECT_NE(list, nullptr);
    EXPECT_TRUE(Sent().empty());
}

TEST_F(ScrollChoice, WithoutFontFiveNothingCanBeChosen) {
    OpenArtAndFont(false);
    GumpRef<> list = ServerList();
    // With the font, (40, 36) would be entry 0. Without it there is no line height to turn y into
    // an entry, so the pointed entry is -1 and the press has no effect.
    list->OnMouseOver(40, 36);
    list->OnLButtonDown(40, 36);
    list->OnIdle();
    EXPECT_NE(list, nullptr);
    EXPECT_EQ(g_ChoiceUnderPointer, -1);
}

TEST_F(ScrollChoice, RightButtonCancelsBackToTheMainMenuAndCloses) {
    OpenArtAndFont();
    TestGump* menu = Top("main menu");
    // The menu starts hidden and autoReconnect starts at 1, so the checks below can only pass if
    // the cancel changes both.
    menu->visible = 0;
    Manager().mainMenuGump = menu;
    g_ConnectionSettings.autoReconnect = 1;
    GumpRef<> list = ServerList();
    list->OnRButtonUp(5, 5);
    EXPECT_EQ(list, nullptr);
    EXPECT_EQ(Manager().modal, nullptr);
    EXPECT_EQ(menu->visible, 1u);
    EXPECT_EQ(g_ConnectionSettings.autoReconnect, 0);
    EXPECT_TRUE(ShownBoxes().empty());
    EXPECT_TRUE(Sent().empty());
}

TEST_F(ScrollChoice, RightButtonMakesTheMainMenuWhenThereIsNone) {
    OpenArtAndFont();
    g_Config.chestOpening = false;
    GumpRef<> list = ServerList();
    list->OnRButtonUp(5, 5);
    // The shared setting is put back before the assertions, because a failing ASSERT leaves the
    // test at once and would skip it.
    g_Config.chestOpening = true;
    CGump* menu = Manager().mainMenuGump;
    ASSERT_NE(menu, nullptr);
    EXPECT_STREQ(menu->name, "MainMenu gump");
    EXPECT_EQ(Manager().head, menu);
    EXPECT_EQ(menu->visible, 1u);
}

TEST_F(ScrollChoice, ScrollSpotsMoveTheFirstEntryWithinTheList) {
    OpenArtAndFont();
    auto* list = ServerList();
    // With three entries the last index is 2, and scrolling down stops there.
    const int expected[] = {1, 2, 2};
    for (int want : expected) {
        CScrollChoiceGump::ScrollDown(list);
        EXPECT_EQ(list->firstShown, want);
    }
    CScrollChoiceGump::ScrollUp(list);
    CScrollChoiceGump::ScrollUp(list);
    // From 2 the first two calls reach 1 and 0; this third one must stay at 0.
    CScrollChoiceGump::ScrollUp(list);
    EXPECT_EQ(list->firstShown, 0);
    // Scrolled down by one, the first line holds the second entry.
    CScrollChoiceGump::ScrollDown(list);
    // y 36 is on the first line, index 0; with firstShown at 1 that is entry 1, whose id is 2.
    list->OnLButtonDown(40, 36);
    list->OnIdle();
    EXPECT_EQ(Sent(), (std::vector<uint8_t>{0xA0, 0x00, 0x02}));
}

TEST_F(ScrollChoice, PointedEntryIsTrackedAndForgottenOnLeave) {
    OpenArtAndFont();
    auto* list = ServerList();
    // (54 - 34) / 10 = 2, the third entry. Below, y 20 is above the text area and gives -1, while
    // y 34 is the first row of entry 0.
    list->OnMouseOver(40, 34 + 20);
    EXPECT_EQ(g_ChoiceUnderPointer, 2);
    list->OnMouseOver(40, 20);
    EXPECT_EQ(g_ChoiceUnderPointer, -1);
    list->OnMouseOver(40, 34);
    EXPECT_EQ(g_ChoiceUnderPointer, 0);
    list->OnMouseLeave();
    EXPECT_EQ(g_ChoiceUnderPointer, -1);
}

TEST_F(ScrollChoice, EntriesPastAHundredAreDroppedAndTextsCut) {
    OpenArtAndFont();
    auto* list = new CScrollChoiceGump(nullptr, kServerChoiceArt);
    // 105 entries of 90 characters are offered: the last five are dropped, and each kept text is
    // cut to 79 characters.
    for (uint32_t i = 0; i < 105; ++i) list->AddChoice(i, std::string(90, 'x').c_str(), 0);
    EXPECT_EQ(list->count, 100);
    EXPECT_EQ(std::string(list->texts[99]), std::string(79, 'x'));
    // This list was never added to a parent, so the test deletes it itself.
    delete list;
}

}  // namespace

namespace {

// A window with a list field, that also hears when its choice list closes.
class Opener : public RecordingParent {
public:
    Opener() : RecordingParent(10, 10, 200, 100) {}
    // It writes to the same record as the parent's change notice, so the order of the two can be
    // checked.
    void OnChoiceMade() override { g_Calls.push_back("choice made"); }
};

class FieldChoice : public ScrollChoice {
protected:
    // The field is a child of the opener, while the list stands at top level and is given both:
    // the choice is written into the field and the opener is told when the list closes.
    void SetUp() override {
        ScrollChoice::SetUp();
        OpenArtAndFont();
        opener = new Opener;
        opener->AddToParent(nullptr);
        field = new CInputControlGump(5, 5, opener, 100, 16, CInputControlGump::kList, 30, 5, 0,
                                      false, false, false);
        field->AddToParent(opener);
        // 99 is the id of neither entry, so an untouched field can be told from a chosen one.
        field->numberValue = 99;
        // Calls recorded while the windows were built are dropped, so that a test sees only its
        // own.
        g_Calls.clear();
        list = new CScrollChoiceGump(opener, field, 1228);
        list->AddChoice(8251, "Short", 0);
        list->AddChoice(8252, "Long", 0);
        list->AddToParent(nullptr);
    }
    Opener* opener = nullptr;
    CInputControlGump* field = nullptr;
    CScrollChoiceGump* list = nullptr;
};

TEST_F(FieldChoice, ChoiceGoesIntoTheFieldAndTheOpenerHearsBoth) {
    GumpRef<> ref = list;
    // y 44 is the first row of the second line, so the choice is 8252, "Long".
    list->OnLButtonDown(40, 34 + 10);
    list->OnIdle();
    EXPECT_EQ(ref, nullptr);
    EXPECT_EQ(field->numberValue, 8252);
    EXPECT_STREQ(field->text, "Long");
    // The order matters: the field already holds the new value when the opener hears that the
    // choice was made.
    EXPECT_EQ(g_Calls, (std::vector<std::string>{"changed", "choice made"}));
    EXPECT_TRUE(ShownBoxes().empty()) << "a field's list shows no waiting text";
}

TEST_F(FieldChoice, RightButtonStillTellsTheOpener) {
    list->OnRButtonUp(5, 5);
    // Cancelling leaves the field as it was, yet the opener still hears that the list has closed.
    EXPECT_EQ(field->numberValue, 99);
    EXPECT_EQ(g_Calls, std::vector<std::string>{"choice made"});
    EXPECT_TRUE(ShownBoxes().empty());
}

TEST_F(FieldChoice, ThumbMovesTheFirstEntryWithinTheList) {
    // Each case is the thumb's position, its range and the first entry expected. With two entries
    // the far end, 100 of 100, stops at index 1. The cases share one list, so the last one, with a
    // range of 0, starts with firstShown at 1 and must end there.
    const int32_t cases[][3] = {{0, 100, 0}, {50, 100, 1}, {100, 100, 1}, {5, 0, 1}};
    for (const auto& c : cases) {
        list->OnThumbMove(c[0], c[1], nullptr);
        EXPECT_EQ(list->firstShown, c[2]) << c[0] << "/" << c[1];
    }
}

}  // namespace
