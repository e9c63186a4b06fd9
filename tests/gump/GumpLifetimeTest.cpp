/*
 * Checks what deleting a gump does to whatever still points at it: the sibling and child lists,
 * GumpRef objects, the manager's own fields, the owner's links and walks in progress. The tests
 * build small trees with Top and Add, which put the newest gump in front, so creating D, C, B, A
 * gives the order A B C D. Hooks such as onDestroy and onTick then delete further gumps while a
 * deletion, a tick or a walk is still running. The tests then compare the surviving order, the
 * references and the recorded calls with what should be left.
 */
#include "SimpleGumpTestKit.h"
#include "gump/GumpWalk.h"

#include <map>

namespace {

using GumpLifetime = GumpFixture;

// Labels of deleted gumps in the order their onDestroy hooks ran. It outlives a single test, so a
// test that reads it clears it first.
std::string g_Deleted;

void RecordDeletion(TestGump& gump) {
    g_Deleted += (g_Deleted.empty() ? "" : " ") + gump.label;
}

TEST_F(GumpLifetime, DeletingKeepsEveryListSound) {
    TestGump* d = Top("D");
    TestGump* c = Top("C");
    TestGump* b = Top("B");
    TestGump* a = Top("A");
    delete a;  // the head
    EXPECT_EQ(TopOrder(), "B C D");
    delete c;  // in the middle
    EXPECT_EQ(TopOrder(), "B D");
    delete d;  // the tail
    EXPECT_EQ(TopOrder(), "B");
    EXPECT_EQ(Manager().tail, b);
    ExpectTreeSound();
    delete b;  // the only one
    EXPECT_EQ(Manager().head, nullptr);
    EXPECT_EQ(Manager().tail, nullptr);

    // The same for a child list. Add also puts the newest child in front, so the order is x y z,
    // and deleting y has to join x to z.
    TestGump* parent = Top("P");
    TestGump* z = Add(parent, "z", 0, 0, 1, 1);
    TestGump* y = Add(parent, "y", 0, 0, 1, 1);
    TestGump* x = Add(parent, "x", 0, 0, 1, 1);
    delete y;
    EXPECT_EQ(Order(parent->firstChild), "x z");
    ExpectTreeSound();
    delete x;
    EXPECT_EQ(parent->firstChild, z);
    EXPECT_EQ(parent->lastChild, z);
    delete z;
    EXPECT_EQ(parent->firstChild, nullptr);
    EXPECT_EQ(parent->lastChild, nullptr);
}

// Expects "P c3 c2 g c1": the parent's own hook runs before its children go, the newest child goes
// first, and c2 takes its child g along before c1 has its turn.
TEST_F(GumpLifetime, AParentDeletesItsChildrenFrontToBack) {
    g_Deleted.clear();
    TestGump* parent = Top("P");
    for (const char* label : {"c1", "c2", "c3"}) Add(parent, label, 0, 0, 1, 1);
    // The children stand as c3 c2 c1, so the one after the first is c2.
    TestGump* c2 = AsTest(parent->firstChild->next);
    Add(c2, "g", 0, 0, 1, 1);
    for (CGump* g : {static_cast<CGump*>(parent), parent->firstChild, parent->firstChild->next,
                     parent->lastChild, c2->firstChild})
        AsTest(g)->onDestroy = RecordDeletion;
    delete parent;
    EXPECT_EQ(g_Deleted, "P c3 c2 g c1");
    EXPECT_EQ(Manager().head, nullptr);
}

// Covers a reference made from a pointer, by copy and by assignment, along with the manager's
// fields. Those that name "other" are the control: they must keep their value.
TEST_F(GumpLifetime, EveryReferenceToADeletedGumpBecomesNull) {
    TestGump* doomed = Top("doomed");
    TestGump* other = Top("other");
    GumpRef<> capture(doomed);  // as the mouse manager keeps it
    GumpRef<> copy(capture);
    GumpRef<> elsewhere(other);
    GumpRef<> reassigned(other);
    reassigned = doomed;
    Manager().hover = doomed;
    Manager().modal = doomed;
    Manager().messageGump = doomed;
    Manager().clientCfgGump = other;
    Manager().SetFocus(doomed);

    delete doomed;
    for (CGump* ref : {capture.Get(), copy.Get(), reassigned.Get(), Manager().hover.Get(),
                       Manager().modal.Get(), Manager().messageGump.Get(), Manager().focus.Get()})
        EXPECT_EQ(ref, nullptr);
    EXPECT_EQ(elsewhere, other);
    EXPECT_EQ(Manager().clientCfgGump, other);
}

// Both "early" and "moved" stop naming the gump while it still lives. Deleting the gump must then
// leave them alone, as writing null into "early" would touch freed memory.
TEST_F(GumpLifetime, AReferenceMayDieBeforeItsGump) {
    TestGump* g = Top("G");
    auto* early = new GumpRef<>(g);
    GumpRef<> late(g);
    {
        GumpRef<> scoped(g);
        GumpRef<> moved(g);
        moved = nullptr;
    }
    delete early;
    delete g;
    EXPECT_EQ(late, nullptr);
}

// A gump that keeps references to itself and to another gump, as a status group head does.
class KeepingGump : public TestGump {
public:
    // Members are destroyed before the base part, so self is already gone when the TestGump
    // destructor runs.
    KeepingGump(CGump* other) : TestGump(0, 0, 5, 5), self(this), partner(other) {}
    GumpRef<> self, partner;
};

TEST_F(GumpLifetime, AGumpMayHoldReferencesToItselfAndOthers) {
    TestGump* partner = Top("partner");
    auto* keeper = new KeepingGump(partner);
    keeper->AddToParent(nullptr);
    auto* second = new KeepingGump(keeper);
    second->AddToParent(nullptr);
    delete partner;
    EXPECT_EQ(keeper->partner, nullptr);
    // The keeper goes while its own self names it and second->partner does too. Its partner is
    // null by now, so only second is left to be cleared.
    delete keeper;
    EXPECT_EQ(second->partner, nullptr);
    delete second;
}

TEST_F(GumpLifetime, ReferencesLeftByAChildsDestructorAreClearedToo) {
    TestGump* parent = Top("P");
    TestGump* child = Add(parent, "c", 0, 0, 1, 1);
    // The parent's deletion has already begun when this hook names it again. Clearing the
    // references once, before the children go, would leave hover and focus dangling.
    child->onDestroy = [this, parent](TestGump&) {
        Manager().hover = parent;
        Manager().focus = parent;
    };
    delete parent;
    EXPECT_EQ(Manager().hover, nullptr);
    EXPECT_EQ(Manager().focus, nullptr);
}

TEST_F(GumpLifetime, TheOwnersLinksToAGumpClearWhenTheGumpGoes) {
    CItem* book = NewItem(1);
    CContainer* chest = NewChest(2);
    TestGump* view = Top("view");
    view->owner = book;
    book->viewGump = view;
    TestGump* open = Top("open");
    open->owner = chest;
    chest->openGump = open;
    chest->stackGump = open;  // one gump in two links of its owner
    TestGump* ownerless = Top("ownerless");
    delete view;
    EXPECT_EQ(book->viewGump, nullptr);
    // Deleting one view clears the links of its own owner only; the chest still shows its gump.
    EXPECT_EQ(chest->openGump, open);
    delete ownerless;
    delete open;
    EXPECT_EQ(chest->openGump, nullptr);
    EXPECT_EQ(chest->stackGump, nullptr);
}

TEST_F(GumpLifetime, AGumpGoesWithTheWorldObjectItShows) {
    // Not only the one the object links: no window is left naming a released object.
    CMobile* mobile = NewMobile(1);
    TestGump* late = Top("late");
    late->owner = mobile;
    // The object has no link to this gump; only the gump's owner field ties the two. The reference
    // is what can be asked afterwards, since the plain pointer dangles once the gump is gone.
    GumpRef<> ref(late);
    mobile->Release();
    EXPECT_FALSE(ref);
    EXPECT_EQ(Manager().head, nullptr);
}

// Each walk loses its starting gump before the first Next. The forward one must move from A to B
// and the backward one from C to B, and after B goes there is nothing left either way.
TEST_F(GumpLifetime, AWalkGoesOnPastADeletedGump) {
    TestGump* c = Top("C");
    TestGump* b = Top("B");
    TestGump* a = Top("A");
    GumpWalk forward(a);
    GumpWalk backward(c, GumpWalk::kTowardsFront);
    delete a;
    delete c;
    EXPECT_EQ(forward.Next(), b);
    EXPECT_EQ(backward.Next(), b);
    delete b;
    EXPECT_EQ(forward.Next(), nullptr);
    EXPECT_EQ(backward.Next(), nullptr);
}

TEST_F(GumpLifetime, TickHandlersMayDeleteAnyGump) {
    struct Case {
        const char* what;
        // B comes last when it is in the list with others: the loop reaches gumps through the
        // captures of B's own handler, which go with B.
        std::vector<std::string> deletedByB;
        std::string ticked, left;
    };
    // A gump deleted before its turn is missing from "ticked", while one that has had its turn
    // stays in it. Deleting C from B gives "A B D", but deleting A still gives "A B C D".
    const Case cases[] = {
        {"itself", {"B"}, "A B C D", "A C D"},
        {"the next", {"C"}, "A B D", "A B D"},
        {"one already ticked", {"A"}, "A B C D", "B C D"},
        {"the last", {"D"}, "A B C", "A B C"},
        {"all after it", {"C", "D"}, "A B", "A B"},
        {"every gump", {"A", "C", "D", "B"}, "A B", ""},
    };
    for (const Case& c : cases) {
        std::map<std::string, TestGump*> gumps;
        for (const char* label : {"D", "C", "B", "A"}) gumps[label] = Top(label);
        std::string ticked;
        for (auto& [label, gump] : gumps) {
            gump->onTick = [&ticked](TestGump& g) {
                ticked += (ticked.empty() ? "" : " ") + g.label;
            };
        }
        // Nothing of the handler is touched after it deleted its own gump.
        gumps["B"]->onTick = [&](TestGump&) {
            // The space needs no test for an empty string, because A stands in front of B and has
            // ticked by then.
            ticked += " B";
            for (const std::string& label : c.deletedByB) delete gumps[label];
        };
        Manager().TickGumps();
        EXPECT_EQ(ticked, c.ticked) << c.what;
        EXPECT_EQ(TopOrder(), c.left) << c.what;
        ExpectTreeSound();
        while (Manager().head) delete Manager().head;
    }
}

TEST_F(GumpLifetime, ACallerLearnsWhetherItsGumpSurvivedTheCallback) {
    TestGump* window = Top("window");
    TestGump* button = Add(window, "button", 0, 0, 5, 5);
    auto callback = [](CGump* parent) { delete parent; };

    // The reference has to be made before the callback. Afterwards the button pointer may dangle,
    // and only self can tell whether the gump is still there.
    GumpRef<> self(button);
    callback(button->parent);
    EXPECT_EQ(self, nullptr);
    EXPECT_EQ(Manager().head, nullptr);

    TestGump* kept = Top("kept");
    GumpRef<> alive(kept);
    [](CGump*) {}(kept);
    EXPECT_EQ(alive, kept);
}

// The typed line in font 3.
class FocusLifetime : public SimpleGumpFixture {
protected:
    void SetUp() override {
        SimpleGumpFixture::SetUp();
        Open({}, {BlockFont(), BlockFont(), BlockFont(), TypedLineFont()});
    }
};

TEST_F(FocusLifetime, TheFocusGumpMayDeleteItselfFromItsHandler) {
    TypedLine line;
    // Releasing the focus refreshes the typed line only once the world is entered; without this
    // flag the width checked below would stay at 4.
    g_WorldEnteredFlag = 1;
    TestGump* field = Top("field", kStack);
    line.Type("A");
    Manager().SetFocus(field);
    // Typing alone does not redraw the line while a gump has the focus. It stays 4 wide for "A",
    // so the later 10 (4 + 4 for the letters, 2 for the caret) proves that a refresh took place.
    line.Type("AB");
    g_Calls.clear();
    field->onTick = [](TestGump& g) { delete &g; };
    Manager().TickGumps();
    EXPECT_EQ(Manager().focus, nullptr);
    // Its own input is not finished: the field is half gone when the focus is released.
    EXPECT_TRUE(g_Calls.empty());
    // The typed line is refreshed with its caret ("AB_"): no gump holds the focus now.
    EXPECT_EQ(line.Shown(), 10);
}

// The hook of a dying child releases a focus held by a quite different gump. The focus must go,
// but the field's input must not be finished while teardown is set.
TEST_F(GumpLifetime, ReleasingTheFocusWhileChildrenGoDoesNotFinishIt) {
    TestGump* field = Top("field", kStack);
    TestGump* parent = Top("P");
    TestGump* child = Add(parent, "c", 0, 0, 1, 1);
    bool tearingDown = false;
    child->onDestroy = [&](TestGump&) {
        tearingDown = Manager().teardown;
        Manager().ReleaseFocus();
    };
    Manager().SetFocus(field);
    g_Calls.clear();
    delete parent;
    EXPECT_TRUE(tearingDown);
    EXPECT_FALSE(Manager().teardown);
    EXPECT_EQ(Manager().focus, nullptr);
    EXPECT_TRUE(g_Calls.empty());

    // An outer teardown stays set.
    Manager().teardown = true;
    TestGump* another = Top("Q");
    Add(another, "d", 0, 0, 1, 1);
    delete another;
    EXPECT_TRUE(Manager().teardown);
}

TEST_F(GumpLifetime, NestedDeletionsDuringAnEscapeWalk) {
    g_Deleted.clear();
    for (const char* label : {"E", "D", "C", "B", "A"})
        Top(label, std::string(label) == "D" ? kStaysOnEscape : 0);
    std::map<std::string, CGump*> gumps;
    // Taken before anything is deleted. The hooks below look gumps up by label here, and the walk
    // itself does not use this map.
    for (CGump* g = Manager().head; g; g = g->next) gumps[Label(g)] = g;
    TestGump* a1 = Add(gumps["A"], "a1", 0, 0, 1, 1);
    for (auto& [label, gump] : gumps) AsTest(gump)->onDestroy = RecordDeletion;
    // A takes B with it, and A's child takes C: both were still ahead of the walk.
    AsTest(gumps["A"])->onDestroy = [&](TestGump& a) {
        RecordDeletion(a);
        delete gumps["B"];
    };
    a1->onDestroy = [&](TestGump& child) {
        RecordDeletion(child);
        delete gumps["C"];
    };
    // The walk starts at A. A's hook deletes B, then a1 goes with A and deletes C, so the walk has
    // to go on at D, which stays, and then E.
    Manager().CloseEscapableGumps();
    EXPECT_EQ(g_Deleted, "A B a1 C E");
    EXPECT_EQ(TopOrder(), "D");
}

TEST_F(GumpLifetime, GumpsOutliveOrGoWithTheManager) {
    auto* unlinked = new TestGump(0, 0, 5, 5);  // as the world view, which nobody links
    TestGump* first = Top("first");
    TestGump* second = Top("second");
    // The second gump is in front, so it goes first and takes along the one the manager would
    // delete next.
    second->onDestroy = [first](TestGump&) { delete first; };
    g_GumpManager.Destroy();
    // This gump is deleted while there is no manager, so its destructor must cope without one.
    delete unlinked;
    g_GumpManager.Construct();
}

}  // namespace
