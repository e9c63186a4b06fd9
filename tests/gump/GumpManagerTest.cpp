#include <map>

#include "GumpTestKit.h"

namespace {

using GumpManager = GumpFixture;

TEST_F(GumpManager, GumpAtHonoursModalBarksExcludedAndHiddenGumps) {
    Add(nullptr, "world", 0, 0, 640, 480);
    Add(nullptr, "A", 100, 100, 50, 50);
    Add(nullptr, "bark", 120, 120, 20, 20, kBark);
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
        {125, 125, false, true, false, "A"},     {125, 125, false, false, false, "bark"},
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

TEST_F(GumpManager, TickUpdatesTheRadarThenTicksEveryGumpFromTheFront) {
    TestGump* back = Top("back");
    TestGump* radar = Top("radar");
    for (TestGump* g : {back, radar})
        g->onTick = [](TestGump& g) { g_Calls.push_back("tick " + g.label); };
    Manager().TickGumps();
    EXPECT_EQ(g_Calls, (std::vector<std::string>{"tick radar", "tick back"}));
    g_Calls.clear();
    Manager().radarGump = radar;
    Manager().TickGumps();
    EXPECT_EQ(g_Calls, (std::vector<std::string>{"radar radar", "tick radar", "tick back"}));
}

TEST_F(GumpManager, ReleasingTheFocusFinishesTheInputByItsKind) {
    struct Case {
        uint32_t kinds;
        const char* finish;  // "" for none
    };
    // A text field and an edit list are finished by their own classes (their tests show the
    // redraw and the unmarked row).
    const Case cases[] = {
        {kStack, "finish stack F"},
        {kBook, "finish book F"},
        {kMacroKey, "finish macro key F"},
        {kBBMsg, "finish board message F"},
        {kSkill, "finish skill F"},
        {kStack | kInputControl | kEditList, "finish stack F"},  // the first kind in order
        {0, ""},
    };
    for (const Case& c : cases) {
        for (bool inWorld : {false, true}) {
            g_WorldEnteredFlag = inWorld;
            TestGump* field = Top("F", c.kinds);
            Manager().SetFocus(field);
            g_Calls.clear();
            Manager().ReleaseFocus();
            std::vector<std::string> expected;
            if (*c.finish) expected.push_back(c.finish);
            if (inWorld) expected.push_back("echo");
            EXPECT_EQ(g_Calls, expected) << c.finish << " in world " << inWorld;
            EXPECT_EQ(Manager().focus, nullptr);
            delete field;
        }
    }
}

TEST_F(GumpManager, NoInputIsFinishedDuringTeardownOrWhileClosing) {
    TestGump* field = Top("F", kStack);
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
    TestGump* a = Top("A", kStack);
    TestGump* b = Top("B");
    Manager().SetFocus(a);
    EXPECT_EQ(Manager().focus, a);
    g_Calls.clear();
    Manager().SetFocus(a);
    EXPECT_TRUE(g_Calls.empty());
    Manager().SetFocus(b);
    EXPECT_EQ(g_Calls, (std::vector<std::string>{"finish stack A", "echo"}));
    EXPECT_EQ(Manager().focus, b);
}

TEST_F(GumpManager, AFocusGumpDeletedByTheOldFocusFinishingIsNotKept) {
    static CGump* s_Victim;
    TestGump* list = Top("list", kStack);
    s_Victim = Top("victim");
    g_GumpHooks.redrawStackGump = [](CGump*) { delete s_Victim; };
    Manager().SetFocus(list);
    Manager().SetFocus(s_Victim);
    EXPECT_EQ(Manager().focus, nullptr);
    EXPECT_EQ(TopOrder(), "list");
}

struct WaitingArgs {
    int32_t x, y, buttonKind;
    std::string text;
    CGump* showAgain;
    bool large, exitOnClose;
};
WaitingArgs g_Waiting;

TEST_F(GumpManager, ShowMessageMakesAModalWaitingGumpInFront) {
    // A box that cannot be made leaves nothing modal.
    g_GumpHooks.newWaitingGump = [](int32_t, int32_t, const char*, CGump*, int32_t, bool,
                                    bool) -> CGump* { return nullptr; };
    EXPECT_EQ(Manager().ShowMessage("text", nullptr, false, false), nullptr);
    EXPECT_EQ(Manager().modal, nullptr);

    g_GumpHooks.newWaitingGump = [](int32_t x, int32_t y, const char* text, CGump* showAgain,
                                    int32_t buttonKind, bool large, bool exitOnClose) -> CGump* {
        g_Waiting = {x, y, buttonKind, text, showAgain, large, exitOnClose};
        return new TestGump(0, 0, 10, 10, kStaysOnEscape, 1, "box");
    };
    TestGump* menu = Top("menu");
    CGump* box = Manager().ShowMessage("Connecting... ", menu, true, true);
    EXPECT_EQ(Label(box), "box");
    EXPECT_EQ(Manager().modal, box);
    EXPECT_EQ(TopOrder(), "box menu");
    EXPECT_EQ(g_Waiting.x, -1);
    EXPECT_EQ(g_Waiting.y, -1);
    EXPECT_EQ(g_Waiting.buttonKind, 0);
    EXPECT_EQ(g_Waiting.text, "Connecting... ");
    EXPECT_EQ(g_Waiting.showAgain, menu);
    EXPECT_TRUE(g_Waiting.large);
    EXPECT_TRUE(g_Waiting.exitOnClose);
    delete box;
    EXPECT_EQ(Manager().modal, nullptr);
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

TEST_F(GumpManager, MissileGumpsShiftAndGo) {
    TestGump* missile = Add(nullptr, "m", 10, 20, 5, 5, kMissile);
    TestGump* other = Add(nullptr, "o", 10, 20, 5, 5);
    TestGump* last = Add(nullptr, "last", 0, 0, 5, 5, kMissile);
    Manager().ShiftMissileGumps(-3, 4);
    EXPECT_EQ(missile->x, 7);
    EXPECT_EQ(missile->y, 24);
    EXPECT_EQ(other->x, 10);
    EXPECT_EQ(other->y, 20);
    EXPECT_EQ(g_Calls, (std::vector<std::string>{"shift last -3,4", "shift m -3,4"}));

    // An effect that takes the next one with it does not break the walk.
    last->onDestroy = [other](TestGump&) { delete other; };
    Manager().DeleteMissileGumps();
    EXPECT_EQ(Manager().head, nullptr);
}

TEST_F(GumpManager, BarkChainsArePlacedFromTheirNewestBark) {
    TestGump* older = Top("older", kBark);
    TestGump* newest = Top("newest", kBark);
    TestGump* other = Top("other", kBark);
    Top("window")->newest = true;  // not a bark
    newest->newest = true;
    other->newest = true;
    // A restack that trims the chain deletes the bark the walk would visit next.
    static TestGump* s_Trimmed;
    s_Trimmed = older;
    g_GumpHooks.placeBarkChain = [](CGump* g) {
        g_Calls.push_back("place " + Label(g));
        if (Label(g) == "newest") delete s_Trimmed;
    };
    Manager().UpdateBarkPositions();
    EXPECT_EQ(g_Calls, (std::vector<std::string>{"place other", "place newest"}));
    EXPECT_EQ(TopOrder(), "window other newest");
}

TEST_F(GumpManager, TheManagerOwnsItsGumps) {
    static int s_Loads;
    s_Loads = 0;
    g_GumpHooks.loadSkillGroups = [] { ++s_Loads; };
    g_GumpManager.Construct();
    EXPECT_EQ(s_Loads, 1);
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
