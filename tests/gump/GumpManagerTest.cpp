#include <map>

#include "SimpleGumpTestKit.h"
#include "fixtures/FixtureBytes.h"
#include "gump/CButtonGump.h"
#include "gump/CWaitingGump.h"
#include "ingame/SkillTables.h"
#include "world/CObject.h"

namespace {

// Barks in font 0 (each letter 4 x 6) and the typed line in font 3; the message boxes' art.
class GumpManager : public SimpleGumpFixture {
protected:
    void SetUp() override {
        SimpleGumpFixture::SetUp();
        Open({{2070, SolidArt(180, 100, 0x0222)}, {1140, SolidArt(400, 250, 0x0222)}},
             {BlockFont(), BlockFont(), BlockFont(), TypedLineFont()});
    }
    CObject statue;
};

TEST_F(GumpManager, GumpAtHonoursModalBarksExcludedAndHiddenGumps) {
    Add(nullptr, "world", 0, 0, 640, 480);
    Add(nullptr, "A", 100, 100, 50, 50);
    BarkAt("AAAAA", nullptr, 120, 120);  // 20 x 6
    Add(nullptr, "hidden", 300, 300, 50, 50)->visible = 0;
    TestGump* excluded = Add(nullptr, "E", 400, 400, 50, 50);
    TestGump* modal = Add(nullptr, "M", 500, 400, 50, 50);
    Add(modal, "m", 10, 10, 10, 10);
    modal->visible = 0;  // not looked at while it is modal

    struct Case {
        int32_t x, y;
        bool exclude, skipBarks, modal;
        const char* found;
    };
    const Case cases[] = {
        {125, 125, false, true, false, "A"},     {125, 125, false, false, false, "bark AAAAA"},
        {105, 105, false, true, false, "A"},     {310, 310, false, true, false, "world"},
        {410, 410, false, true, false, "E"},     {410, 410, true, true, false, "world"},
        {515, 415, false, true, false, "world"},  // a hidden gump is not hit
        {125, 125, false, true, true, "null"},    // with a modal gump nothing else is reached
        {10, 10, false, true, true, "null"},     {515, 415, false, true, true, "m"},
        {505, 405, false, true, true, "M"},      {505, 405, true, true, true, "M"},
    };
    for (const Case& c : cases) {
        Manager().modal = c.modal ? modal : nullptr;
        CGump* exclude = c.exclude ? (c.modal ? static_cast<CGump*>(modal) : excluded) : nullptr;
        EXPECT_EQ(Label(Manager().GumpAt(c.x, c.y, exclude, c.skipBarks)), c.found)
            << c.x << "," << c.y << " modal " << c.modal;
    }
    Manager().modal = nullptr;
    EXPECT_EQ(Manager().GumpAt(700, 10, nullptr, true), nullptr);
}

TEST_F(GumpManager, TickTicksEveryGumpFromTheFront) {
    TestGump* back = Top("back");
    TestGump* front = Top("front");
    for (TestGump* g : {back, front})
        g->onTick = [](TestGump& g) { g_Calls.push_back("tick " + g.label); };
    Manager().TickGumps();
    EXPECT_EQ(g_Calls, (std::vector<std::string>{"tick front", "tick back"}));
}

// Each window that holds typed input finishes it on the release by its own class (their tests
// show the redraw, the unmarked row, the stored group name and the caret gone); the typed line
// is refreshed in the world.
TEST_F(GumpManager, ReleasingTheFocusRefreshesTheTypedLineInTheWorld) {
    TypedLine line;
    for (bool inWorld : {false, true}) {
        g_WorldEnteredFlag = inWorld;
        TestGump* field = Top("F");
        line.Type("A");
        Manager().SetFocus(field);
        EXPECT_EQ(line.Shown(), 4);  // "A", the caret gone with the focus
        line.Type("AB");
        Manager().ReleaseFocus();
        // In the world the line is refreshed and shows its caret again: "AB_".
        EXPECT_EQ(line.Shown(), inWorld ? 10 : 4) << "in world " << inWorld;
        EXPECT_EQ(Manager().focus, nullptr);
        delete field;
    }
}

TEST_F(GumpManager, NoInputIsFinishedDuringTeardownOrWhileClosing) {
    TestGump* field = Top("F");
    for (int i = 0; i < 2; ++i) {
        Manager().teardown = i == 0;
        g_ClosingFlag = i == 1;
        Manager().SetFocus(field);
        g_Calls.clear();
        Manager().ReleaseFocus();
        EXPECT_TRUE(g_Calls.empty()) << i;
        EXPECT_EQ(Manager().focus, nullptr);
    }
    g_Calls.clear();
    Manager().ReleaseFocus();  // no focus: nothing to do
    EXPECT_TRUE(g_Calls.empty());
}

TEST_F(GumpManager, SetFocusReleasesTheOldFocusFirst) {
    TypedLine line;
    TestGump* a = Top("A");
    TestGump* b = Top("B");
    line.Type("A");
    Manager().SetFocus(a);
    EXPECT_EQ(Manager().focus, a);
    EXPECT_EQ(line.Shown(), 4);  // "A" without caret: a gump holds the focus
    line.Type("AB");
    g_Calls.clear();
    Manager().SetFocus(a);
    EXPECT_TRUE(g_Calls.empty());
    EXPECT_EQ(line.Shown(), 4);  // not refreshed
    Manager().SetFocus(b);
    EXPECT_EQ(line.Shown(), 8);  // "AB", refreshed, still without caret
    EXPECT_EQ(Manager().focus, b);
}

TEST_F(GumpManager, ShowMessageMakesAModalWaitingGumpInFront) {
    struct Case {
        bool large, exitOnClose;
        int32_t x, y, buttonArt;
    };
    // The small box is centred on the screen (its art is 180 x 100); the large one has its own
    // place. Both carry the first button kind.
    const Case cases[] = {{false, false, 230, 190, 2074}, {true, true, 121, 102, 1147}};
    for (const Case& c : cases) {
        TestGump* menu = Top("menu");
        CGump* box = Manager().ShowMessage("Connecting... ", menu, c.large, c.exitOnClose);
        ASSERT_NE(box, nullptr);
        ASSERT_TRUE(box->IsWaitingGump());
        auto* waiting = static_cast<CWaitingGump*>(box);
        EXPECT_EQ(Manager().modal, box);
        EXPECT_EQ(TopOrder(), "waiting gump menu");
        EXPECT_STREQ(waiting->text, "Connecting... ");
        EXPECT_EQ(waiting->showAgain.Get(), menu);
        EXPECT_EQ(waiting->large, c.large ? 1u : 0u);
        EXPECT_EQ(waiting->exitOnClose, c.exitOnClose ? 1u : 0u);
        EXPECT_EQ(box->x, c.x) << c.large;
        EXPECT_EQ(box->y, c.y) << c.large;
        ASSERT_NE(box->firstChild, nullptr);
        EXPECT_EQ(box->firstChild->gumpArtId, c.buttonArt) << c.large;
        delete box;
        EXPECT_EQ(Manager().modal, nullptr);
        delete menu;
    }
}

TEST_F(GumpManager, CloseEscapableGumpsLeavesTheOthers) {
    Top("a");
    Top("stays", kStaysOnEscape);
    Top("b");
    Manager().CloseEscapableGumps();
    EXPECT_EQ(TopOrder(), "stays");
}

TEST_F(GumpManager, FindGumpForObjectByOwnerAndKind) {
    CMobile* mobile = NewMobile(1);
    CContainer* chest = NewChest(2);
    CItem* item = NewItem(3);
    struct Window {
        const char* label;
        CItem* owner;
        uint32_t kinds;
    };
    struct Case {
        const char* what;
        std::vector<Window> gumps;  // front to back
        CItem* object;
        bool wantPaperdoll;
        const char* found;
    };
    const Case cases[] = {
        {"course", {{"c", item, kCourse}}, item, false, "c"},
        {"stack", {{"s", item, kStack}}, item, true, "s"},
        {"plain gump of an item", {{"g", item, 0}}, item, false, "null"},
        {"container", {{"c", chest, kContainer}}, chest, false, "c"},
        {"container, paperdoll wanted", {{"c", chest, kContainer}}, chest, true, "null"},
        {"paperdoll", {{"s", mobile, 0}, {"p", mobile, kPaperdoll}}, mobile, true, "p"},
        {"not the paperdoll", {{"p", mobile, kPaperdoll}, {"s", mobile, 0}}, mobile, false, "s"},
        {"another owner", {{"p", mobile, kPaperdoll}}, chest, false, "null"},
    };
    for (const Case& c : cases) {
        for (auto w = c.gumps.rbegin(); w != c.gumps.rend(); ++w)
            Add(nullptr, w->label, 0, 0, 1, 1, w->kinds)->owner = w->owner;
        EXPECT_EQ(Label(Manager().FindGumpForObject(c.object, c.wantPaperdoll, Manager().head)),
                  c.found)
            << c.what;
        while (Manager().head) delete Manager().head;
    }

    // Children are searched, and the search starts where it is told.
    TestGump* later = Add(nullptr, "later", 0, 0, 1, 1, kContainer);
    later->owner = chest;
    TestGump* trade = Top("trade");
    Add(trade, "side", 0, 0, 1, 1, kContainer)->owner = chest;
    TestGump* first = Add(nullptr, "first", 0, 0, 1, 1, kCourse);
    first->owner = item;
    EXPECT_EQ(Label(Manager().FindGumpForObject(chest, false, Manager().head)), "side");
    EXPECT_EQ(Label(Manager().FindGumpForObject(chest, false, later)), "later");
    EXPECT_EQ(Label(Manager().FindGumpForObject(item, false, trade)), "null");
    EXPECT_EQ(Manager().FindGumpForObject(nullptr, false, Manager().head), nullptr);
    while (Manager().head) delete Manager().head;  // before their owners go
}

TEST_F(GumpManager, FindHolderGumpLooksForThePaperdollOrTheContainerGump) {
    CMobile* mobile = NewMobile(1);
    CContainer* chest = NewChest(2);
    CItem* worn = NewItem(3);
    worn->Equip(mobile, 1);
    CItem* inside = NewItem(4);
    ASSERT_TRUE(CContainer::AddItem(inside, chest, 10, 10, 0));
    CItem* loose = NewItem(5);
    Add(nullptr, "pack", 0, 0, 1, 1, kContainer)->owner = mobile;
    EXPECT_EQ(FindHolderGump(worn), nullptr);  // the paperdoll is closed
    Add(nullptr, "doll", 0, 0, 1, 1, kPaperdoll)->owner = mobile;
    EXPECT_EQ(Label(FindHolderGump(worn)), "doll");

    TestGump* trade = Top("trade");
    Add(trade, "side", 0, 0, 1, 1, kContainer)->owner = chest;
    EXPECT_EQ(FindHolderGump(inside), nullptr);  // only top-level gumps count
    Add(nullptr, "chest", 0, 0, 1, 1, kContainer)->owner = chest;
    EXPECT_EQ(Label(FindHolderGump(inside)), "chest");
    EXPECT_EQ(FindHolderGump(loose), nullptr);
    // A container's holder gump is its container gump, never another kind.
    while (Manager().head) delete Manager().head;
    Add(nullptr, "chest doll", 0, 0, 1, 1, kPaperdoll)->owner = chest;
    EXPECT_EQ(FindHolderGump(inside), nullptr);
    while (Manager().head) delete Manager().head;  // before their owners go
}

// Shifting the effects with the view is tested with real effects in the world's tests.
TEST_F(GumpManager, MissileGumpsGo) {
    Add(nullptr, "m", 10, 20, 5, 5, kMissile);
    TestGump* other = Add(nullptr, "o", 10, 20, 5, 5);
    TestGump* last = Add(nullptr, "last", 0, 0, 5, 5, kMissile);

    // An effect that takes the next one with it does not break the walk.
    last->onDestroy = [other](TestGump&) { delete other; };
    Manager().DeleteMissileGumps();
    EXPECT_EQ(Manager().head, nullptr);
}

TEST_F(GumpManager, BarkChainsArePlacedFromTheirNewestBark) {
    // Two barks over a statue whose box is {100, 200, 140, ...}: 4 x 6 each at x 118, the
    // newest at y 198 and the older above it at 192; an ownerless bark at (0, 454).
    statue.left = 100;
    statue.top = 200;
    statue.right = 140;
    statue.bottom = 250;
    CBarkGump* older = CBarkGump::Create(&statue, "A", 33, 0, nullptr);
    CBarkGump* newest = CBarkGump::Create(&statue, "A", 33, 0, nullptr);
    CBarkGump* loose = CBarkGump::Create(nullptr, "AB", 33, 0, nullptr);
    ASSERT_TRUE(older && newest && loose);
    ASSERT_EQ(older->y, 192);
    Top("window");
    EXPECT_EQ(TopOrder(), "window bark AB bark A bark A");

    // The view scrolled: the statue's box is 10 further right and 20 lower. The older bark has
    // grown so tall that the restack of its chain deletes it, the bark the walk visits next.
    statue.left += 10;
    statue.right += 10;
    statue.top += 20;
    older->height = 474;
    Manager().UpdateBarkPositions();
    EXPECT_EQ(TopOrder(), "window bark AB bark A");
    EXPECT_EQ(statue.overheadTexts.Get(), newest);
    EXPECT_EQ(newest->older, nullptr);
    EXPECT_EQ(newest->x, 128);
    EXPECT_EQ(newest->y, 218);
    // An ownerless bark stays where it is.
    EXPECT_EQ(loose->x, 0);
    EXPECT_EQ(loose->y, 454);
    delete newest;
}

TEST_F(GumpManager, TheManagerOwnsItsGumps) {
    // The manager loads the player's skill groups when it is made: two groups, the second
    // "Crafts", and every skill in it.
    std::string groups;
    fixtures::PutI32(groups, 2);
    groups += std::string("Crafts") + std::string(11, '\0');
    for (int32_t skill = 0; skill < kMaxSkills; ++skill) fixtures::PutI32(groups, 1);
    fixtures::WriteFixtureFile(ProgramFolder(), "skillgrp.mul", groups);
    SkillGroupCount = 0;
    g_GumpManager.Construct();
    EXPECT_EQ(SkillGroupCount, 2);
    EXPECT_STREQ(SkillGroupNames[1], "Crafts");
    EXPECT_EQ(SkillGroupOf[0], 1);
    EXPECT_EQ(SkillGroupOf[kMaxSkills - 1], 1);
    EXPECT_EQ(Manager().memoryDCPending, 1u);
    EXPECT_EQ(CGumpManager::Live(), g_GumpManager.Get());

    int gone = 0;
    for (int i = 0; i < 3; ++i) Top("g")->onDestroy = [&gone](TestGump&) { ++gone; };
    g_GumpManager.Destroy();
    EXPECT_EQ(gone, 3);
    EXPECT_EQ(CGumpManager::Live(), nullptr);
    g_GumpManager.Construct();
}

}  // namespace
