/*
 * Drives the waiting box, which has one button, and the yes/no question, which has two, without a
 * real screen or user. The fixture writes solid-coloured art and block fonts, so a single pixel
 * tells text from background. Each test builds a dialog, links it at top level, calls its mouse
 * and key handlers directly, and reads back places, art ids and the manager's focus, modal and
 * message references. A box that closes deletes itself, so tests that close one watch it through a
 * GumpRef and do not delete it again.
 */
#include "SimpleGumpTestKit.h"
#include "gump/CButtonGump.h"
#include "gump/CWaitingGump.h"
#include "gump/CYesNoGump.h"

namespace {

// The background of both box pictures. It has to differ from kInk, or the pixel checks could not
// tell text from box.
constexpr uint16_t kFace = 0x0222;

class Dialogs : public SimpleGumpFixture {
protected:
    void SetUp() override {
        SimpleGumpFixture::SetUp();
        std::map<uint32_t, PictureEntry> art{{2070, SolidArt(160, 100, kFace)},
                                             {1140, SolidArt(400, 250, kFace)}};
        for (uint32_t id : {2071, 2072, 2073, 2074, 2075, 2076, 1144, 1145, 1146, 1147, 1148, 1149})
            art[id] = SolidArt(20, 10, static_cast<uint16_t>(id));
        Open(art, {BlockFont(), BlockFont(), BlockFont(), TypedLineFont()});
    }
    // The cast is unchecked and holds only while the gump's first child is a button. In the yes/no
    // question that child is the No button.
    static CButtonGump* ButtonOf(CGump* gump) {
        return static_cast<CButtonGump*>(gump->firstChild);
    }
    // The caller deletes the box unless the test closes it by Enter or by its button.
    static CWaitingGump* Box(int32_t x, int32_t y, CGump* showAgain, int32_t kind, bool large,
                             bool exits = false) {
        auto* box = new CWaitingGump(x, y, "Connecting...", showAgain, kind, large, exits);
        box->AddToParent(nullptr);
        return box;
    }
};

TEST_F(Dialogs, WaitingBoxPlacesItselfAndItsButtonByFormAndKind) {
    struct Case {
        const char* name;
        int32_t x, y, kind;
        bool large;
        int32_t boxX, boxY, buttonX, buttonY, art, pressed, hover;
    };
    // Place -1, -1 centres the small box on the 640 by 480 screen: (640 - 160) / 2 = 240 and (480
    // - 100) / 2 = 190. The large box ignores the place it is given, so 5, 5 ends at 121, 102 as
    // well. The kind changes only the three button arts.
    const Case cases[] = {
        {"small, centred", -1, -1, 0, false, 240, 190, 65, 75, 2074, 2075, 2076},
        {"small, placed, other button", 10, 20, 1, false, 10, 20, 65, 75, 2071, 2072, 2073},
        {"large stands at its place", -1, -1, 0, true, 121, 102, 161, 190, 1147, 1148, 1149},
        {"large, other button", 5, 5, 1, true, 121, 102, 161, 190, 1144, 1145, 1146},
    };
    for (const Case& c : cases) {
        CWaitingGump* box = Box(c.x, c.y, nullptr, c.kind, c.large);
        EXPECT_EQ(box->x, c.boxX) << c.name;
        EXPECT_EQ(box->y, c.boxY) << c.name;
        CButtonGump* button = ButtonOf(box);
        ASSERT_NE(button, nullptr) << c.name;
        EXPECT_EQ(button->next, nullptr) << c.name;
        EXPECT_EQ(button->x, c.buttonX) << c.name;
        EXPECT_EQ(button->y, c.buttonY) << c.name;
        EXPECT_EQ(button->gumpArtId, c.art) << c.name;
        EXPECT_EQ(button->pressedArt, c.pressed) << c.name;
        EXPECT_EQ(button->hoverArt, c.hover) << c.name;
        delete box;
    }
}

TEST_F(Dialogs, WaitingBoxShowsItsTextOnlyOnItsFirstFrame) {
    CWaitingGump* box = Box(-1, -1, nullptr, 0, false);
    // Column 32 is still background and column 33 is inked, so the text starts at x 33. The second
    // frame has plain background at the same point.
    EXPECT_EQ(PixelOf(box->frames[0].picture.get(), 33, 30), kInk);
    EXPECT_EQ(PixelOf(box->frames[1].picture.get(), 33, 30), kFace);
    EXPECT_EQ(PixelOf(box->frames[0].picture.get(), 32, 30), kFace);
    EXPECT_EQ(box->currentFrame, 0);
    EXPECT_STREQ(box->text, "Connecting...");
    std::string longText(700, 'a');
    // 700 letters are cut to 511, which makes 512 bytes with the closing zero.
    CWaitingGump longBox(-1, -1, longText.c_str(), nullptr, 0, false, false);
    EXPECT_EQ(std::strlen(longBox.text), 511u);
}

TEST_F(Dialogs, SmallBoxIsDraggedButTheLargeOneNeverMoves) {
    for (bool large : {false, true}) {
        CWaitingGump* box = Box(100, 100, nullptr, 0, large);
        // The start is read back because the large box does not stand at the 100, 100 it was
        // given.
        int32_t x = box->x, y = box->y;
        box->OnLButtonDown(10, 10);
        box->OnMouseMove(30, 15);
        // The pointer went from (10, 10) to (30, 15), so a box that can be dragged moves by 20 and
        // 5. After the release a further move changes nothing.
        EXPECT_EQ(box->x, large ? x : x + 20) << large;
        EXPECT_EQ(box->y, large ? y : y + 5) << large;
        box->OnLButtonUp(30, 15);
        box->OnMouseMove(60, 60);
        EXPECT_EQ(box->x, large ? x : x + 20) << large;
        delete box;
    }
}

TEST_F(Dialogs, EnterClosesTheBoxAsItsButtonDoes) {
    for (bool byEnter : {true, false}) {
        TestGump* hidden = Top("hidden");
        hidden->visible = 0;
        CWaitingGump* box = Box(-1, -1, hidden, 0, false);
        // Set by hand because Box does not go through ShowMessage; the reference must read null
        // once the box has closed.
        Manager().messageGump = box;
        GumpRef<> alive(box);
        // Neither Escape (27) nor the down key may close the box. Only Enter and the button do.
        box->OnKey(27);
        box->OnKey(kGumpKeyDown);
        ASSERT_TRUE(alive);
        if (byEnter) {
            box->OnKey(13);
        } else {
            // A click takes both calls, press and release, at a point inside the 20 by 10 button.
            ButtonOf(box)->OnLButtonDown(1, 1);
            ButtonOf(box)->OnLButtonUp(1, 1);
        }
        EXPECT_FALSE(alive) << byEnter;
        EXPECT_EQ(hidden->visible, 1u) << byEnter;
        EXPECT_EQ(Manager().messageGump.Get(), nullptr) << byEnter;
        delete hidden;
    }
}

TEST_F(Dialogs, ClosingABoxThatEndsTheProgramExitsWithCode1) {
    CWaitingGump* box = Box(-1, -1, nullptr, 0, false, true);
    // EXPECT_EXIT runs the key press in a child process. In this process the box is still open, so
    // it is deleted below.
    EXPECT_EXIT(box->OnKey(13), testing::ExitedWithCode(1), "");
    delete box;
}

TEST_F(Dialogs, WaitingBoxTakesTheFocusAndGivesItBack) {
    TypedLine line;
    TestGump* field = Top("field");
    Manager().focus = field;
    line.Type("AB");
    g_Calls.clear();
    CWaitingGump* box = Box(-1, -1, nullptr, 0, false);
    EXPECT_EQ(Manager().focus.Get(), box);
    // The box keeps the former focus holder so that its destructor can hand the focus back.
    EXPECT_EQ(box->previousFocus.Get(), field);
    EXPECT_EQ(line.Shown(), 8);  // "AB" shown, without caret: the box holds the focus
    // One letter replaces two, so the width of 4 checked at the end can only come from the new
    // text, not from the 8 shown before.
    line.Type("A");
    g_Calls.clear();
    delete box;
    EXPECT_EQ(Manager().focus.Get(), field);
    // The box had the focus: its release finishes nothing; the line is refreshed.
    EXPECT_TRUE(g_Calls.empty());
    EXPECT_EQ(line.Shown(), 4);  // "A", without caret: the field holds the focus again
}

TEST_F(Dialogs, AFocusGumpDeletedWhileTheBoxIsUpIsNotTouched) {
    TestGump* field = Top("field");
    Manager().focus = field;
    CWaitingGump* box = Box(-1, -1, nullptr, 0, false);
    delete field;
    // The reference clears itself when the field is deleted, so closing the box finds nothing to
    // give the focus to and calls nothing.
    EXPECT_EQ(box->previousFocus.Get(), nullptr);
    g_Calls.clear();
    delete box;
    EXPECT_EQ(Manager().focus.Get(), nullptr);
    EXPECT_EQ(g_Calls, std::vector<std::string>{});
}

TEST_F(Dialogs, ModalBoxIsNotBroughtToFrontButShowMessageMakesItModal) {
    CGump* box = Manager().ShowMessage("Lost.", nullptr, false, false);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(Manager().modal.Get(), box);
    TestGump* front = Top("front");
    box->OnLButtonDown(5, 5);
    // Top put its gump at the head of the list after the box, and the press on the box leaves it
    // there.
    EXPECT_EQ(Manager().head, front);  // the modal box stays where it is in the list
    delete box;
    EXPECT_EQ(Manager().modal.Get(), nullptr);
}

int g_yes = 0, g_no = 0;
// The answer lambdas capture nothing, so they report through these globals.
CGump* g_answered = nullptr;

TEST_F(Dialogs, YesNoQuestionIsModalCentredAndAnswersByItsButtons) {
    g_yes = g_no = 0;
    auto* question = new CYesNoGump(
        kQuitQuestion, [](CGump* g) { ++g_yes, g_answered = g; },
        [](CGump* g) { ++g_no, g_answered = g; }, 0);
    question->AddToParent(nullptr);
    EXPECT_EQ(Manager().modal.Get(), question);
    EXPECT_EQ(question->x, 240);
    EXPECT_EQ(question->y, 190);
    EXPECT_EQ(PixelOf(question->CurrentPicture(), 33, 30), kInk);  // the Q of the question
    CButtonGump* no = ButtonOf(question);
    // No is the first child and Yes the second; swapping them would make the test click the wrong
    // answer.
    CButtonGump* yes = static_cast<CButtonGump*>(no->next);
    EXPECT_EQ(no->x, 37);
    EXPECT_EQ(no->gumpArtId, 2071);
    EXPECT_EQ(no->hoverArt, 2073);
    EXPECT_EQ(yes->x, 100);
    EXPECT_EQ(yes->y, 75);
    EXPECT_EQ(yes->gumpArtId, 2074);
    EXPECT_EQ(yes->pressedArt, 2075);
    yes->OnLButtonDown(1, 1);
    yes->OnLButtonUp(1, 1);
    EXPECT_EQ(g_yes, 1);
    // The callback receives the question itself. Answering does not delete it, so the test still
    // has to.
    EXPECT_EQ(g_answered, question);
    EXPECT_EQ(g_no, 0);
    // The whole box takes the pointer, its transparent pixels too.
    EXPECT_TRUE(question->HitTest(159, 99));
    // The picture is 160 by 100: (159, 99) is its last pixel and x 160 is the first column
    // outside.
    EXPECT_FALSE(question->HitTest(160, 0));
    delete question;
    EXPECT_EQ(Manager().modal.Get(), nullptr);
}

TEST_F(Dialogs, RightClickAndEscapeCloseNeitherQuestionNorBox) {
    auto* question = new CYesNoGump("Sure?", nullptr, nullptr, 0);
    question->AddToParent(nullptr);
    GumpRef<> questionAlive(question);
    GumpRef<> boxAlive(Box(-1, -1, nullptr, 0, false));
    // The counterpart that Escape does close, which shows that CloseEscapableGumps ran and spared
    // the other two.
    TestGump* closable = Top("closable");
    GumpRef<> closableAlive(closable);
    g_Calls.clear();
    question->OnRButtonDown(5, 5);
    g_Mouse->captureGump = question;  // the press gave it the mouse
    question->OnRButtonUp(5, 5);
    EXPECT_TRUE(questionAlive);
    EXPECT_TRUE(g_Calls.empty());
    // The release gives up the mouse although it closes nothing.
    EXPECT_EQ(g_Mouse->captureGump.Get(), nullptr);
    Manager().CloseEscapableGumps();
    EXPECT_TRUE(questionAlive);
    EXPECT_TRUE(boxAlive);
    EXPECT_FALSE(closableAlive);
}

}  // namespace
