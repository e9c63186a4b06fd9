/*
 * Drives the text prompt and the death menu through presses, moves, releases, Enter and idle
 * calls, then checks their geometry, their pixels and the bytes left in the connection's send
 * buffer. The fixture opens the art first and makes a connection for each test. Sent bytes pile up
 * in that buffer, so a test that looks at a second message has to empty it in between. Closing is
 * seen through a GumpRef, which becomes null once its gump is deleted.
 */
#include "SimpleGumpTestKit.h"
#include "gump/CButtonGump.h"
#include "gump/CDeathMenuGump.h"
#include "gump/CTextEntryGump.h"
#include "net/CConnection.h"

namespace {

class Prompts : public SimpleGumpFixture {
protected:
    void SetUp() override {
        SimpleGumpFixture::SetUp();
        // Art 8 is 170 wide: the big face is 176.
        Open({{8, SolidArt(170, 130, 0x0222)}, {21, SolidArt(180, 40, 0x0333)}});
        g_App->connection = new CConnection;
    }
    void TearDown() override {
        // The global is cleared as well as deleted, so nothing run after this test finds a
        // dangling connection.
        delete g_App->connection;
        g_App->connection = nullptr;
        SimpleGumpFixture::TearDown();
    }
    static Bytes Wire() {
        CConnection& c = *g_App->connection;
        // This copies what has been sent so far and consumes nothing; a later call returns the
        // same bytes again with the new ones behind them.
        return Bytes(c.sendBuffer, c.sendBuffer + c.sendFill);
    }
    // The prompt stands at top level and its number is 0x1234, which the Enter test looks for in
    // the message. A test that does not close it must delete it.
    static CTextEntryGump* Prompt(const char* text = "Name?") {
        auto* prompt = new CTextEntryGump(0x1234, true, text);
        prompt->AddToParent(nullptr);
        return prompt;
    }
};

TEST_F(Prompts, TextEntryOpensSmallUnderThePointerAndStaysOnTheScreen) {
    struct Case {
        int32_t pointerX, pointerY, x, y;
    };
    // The small face, 180 x 40, is what gets placed: 300 - 90 = 210 and 200 - 20 = 180. At (635,
    // 470) centring would give 545 and 450, past the edge, so x becomes 639 - 180 = 459 and y 479
    // - 40 = 439.
    const Case cases[] = {
        {300, 200, 210, 180},  // centred on the pointer
        {635, 470, 459, 439},  // pushed left and up: it ends at 639 and 479
        {10, 5, 0, 0},         // raised to 0
    };
    for (const Case& c : cases) {
        // The pointer must be set before the prompt is made, because the constructor takes its
        // place from it.
        PointAt(c.pointerX, c.pointerY);
        CTextEntryGump prompt(1, true, "x");
        EXPECT_EQ(prompt.x, c.x) << c.pointerX;
        EXPECT_EQ(prompt.y, c.y) << c.pointerX;
        EXPECT_EQ(prompt.restoreX, c.x);
        EXPECT_EQ(prompt.restoreY, c.y);
        EXPECT_EQ(prompt.minimised, 1u);
    }
    CTextEntryGump prompt(1, true, "x");
    // Width and height describe the big face even while the prompt is minimised. The art's 170 is
    // widened to 176, but the small face keeps its art's 180.
    EXPECT_EQ(prompt.width, 176);
    EXPECT_EQ(prompt.stride, 176);
    EXPECT_EQ(prompt.height, 130);
    EXPECT_EQ(prompt.minimisedWidth, 180);
    EXPECT_EQ(prompt.minimisedHeight, 40);
    EXPECT_EQ(std::string(prompt.name), "text entry gump");
}

TEST_F(Prompts, TextEntryHoldsItsFieldAndButtons) {
    CTextEntryGump* prompt = Prompt();
    ASSERT_NE(prompt->editor.Get(), nullptr);
    CInputControlGump* field = prompt->editor;
    EXPECT_EQ(prompt->firstChild, field);
    EXPECT_EQ(field->x, 22);
    EXPECT_EQ(field->y, 4);
    EXPECT_EQ(field->width, 134);
    EXPECT_EQ(field->height, 16);
    EXPECT_EQ(field->maxLength, 30);
    // The constructor's text becomes the field's editable content; promptText stays empty.
    EXPECT_STREQ(field->text, "Name?");
    EXPECT_STREQ(prompt->promptText, "");
    // The hot spots from the back: close and minimise on the big face, close on the small.
    struct Spot {
        int32_t x, y, width, height;
        uint32_t mode;
    };
    const Spot spots[] = {{153, 108, 16, 16, 0}, {153, 8, 16, 12, 0}, {122, 18, 16, 16, 1}};
    CGump* button = prompt->lastChild;
    for (const Spot& s : spots) {
        ASSERT_TRUE(button && button->IsButtonGump());
        EXPECT_EQ(button->x, s.x);
        EXPECT_EQ(button->y, s.y);
        EXPECT_EQ(button->width, s.width);
        EXPECT_EQ(button->height, s.height);
        EXPECT_EQ(ButtonMode(button), s.mode);
        button = button->prev;
    }
    // Three steps back from the last child end at the field, which is also the first child, so the
    // prompt has exactly these four children.
    EXPECT_EQ(button, field);
}

// The field's typing limit of 30 does not cut the server's text; only the 83 characters of the
// field's buffer do.
TEST_F(Prompts, APromptKeepsWhatTheFieldsBufferHolds) {
    struct Case {
        size_t given, kept;
    };
    for (const Case& c : {Case{30, 30}, Case{45, 45}, Case{83, 83}, Case{200, 83}}) {
        const std::string given(c.given, 'p');
        CTextEntryGump prompt(1, true, given.c_str());
        EXPECT_EQ(std::string(prompt.editor->text), std::string(c.kept, 'p')) << c.given;
    }
}

TEST_F(Prompts, EnterSendsTheAnswerWithThePromptsNumberAndCloses) {
    CTextEntryGump* prompt = Prompt();
    prompt->editor->SetText("Bob");
    Manager().focus = prompt->editor.Get();
    GumpRef<> alive(prompt);
    prompt->OnEnter();
    // The message is 0x75, the prompt's number in four bytes with the high byte first, then the
    // text padded with zeros to 30 bytes: 1 + 4 + 30 = 35.
    Bytes expected{0x75, 0x00, 0x00, 0x12, 0x34, 'B', 'o', 'b'};
    expected.resize(35, 0);
    EXPECT_EQ(Wire(), expected);
    EXPECT_FALSE(alive);
    EXPECT_EQ(Manager().focus.Get(), nullptr);
}

TEST_F(Prompts, RightClickAndEscapeCloseTheTextEntry) {
    GumpRef<> first(Prompt());
    first->OnRButtonUp(5, 5);
    EXPECT_FALSE(first);
    GumpRef<> second(Prompt());
    Manager().CloseEscapableGumps();
    EXPECT_FALSE(second);
    // Neither way of closing sends an answer.
    EXPECT_TRUE(Wire().empty());
}

TEST_F(Prompts, TextEntryFollowsThePointerAndADoubleClickLeavesItSmall) {
    // The clock stands still unless advanced, so the two quick clicks below fall on the same tick.
    headless::SetTickCount(1000);
    CTextEntryGump* prompt = Prompt();
    int32_t x = prompt->x, y = prompt->y;
    prompt->OnLButtonDown(10, 10);
    prompt->OnMouseMove(12, 11);  // it follows from the first move, still a click
    EXPECT_EQ(prompt->x, x + 2);
    EXPECT_EQ(prompt->y, y + 1);
    EXPECT_EQ(prompt->clickCount, 1u);
    prompt->OnMouseMove(15, 10);  // 5 from the press: a drag
    EXPECT_EQ(prompt->dragging, 1u);
    EXPECT_EQ(prompt->clickCount, 0u);
    prompt->OnLButtonUp(15, 10);
    EXPECT_EQ(prompt->dragging, 0u);

    // The drag has reset clickCount to 0, so these two presses count as 1 and 2, and the second
    // release clears the count again.
    prompt->OnLButtonDown(3, 3);
    prompt->OnLButtonUp(3, 3);
    prompt->OnLButtonDown(3, 3);
    EXPECT_EQ(prompt->clickCount, 2u);
    prompt->OnLButtonUp(3, 3);
    EXPECT_EQ(prompt->clickCount, 0u);
    EXPECT_EQ(prompt->minimised, 1u);  // it has no owner to be restored for

    // Held past the double-click time, the press becomes a drag.
    prompt->OnLButtonDown(3, 3);
    // The limit itself still counts as a click: idle changes nothing at 500 ms and starts the drag
    // at 501.
    headless::AdvanceClock(500);
    prompt->OnIdle();
    EXPECT_EQ(prompt->dragging, 0u);
    headless::AdvanceClock(1);
    prompt->OnIdle();
    EXPECT_EQ(prompt->dragging, 1u);
    EXPECT_EQ(prompt->clickCount, 0u);
    delete prompt;
}

TEST_F(Prompts, DeathMenuOffersItsTwoChoices) {
    auto* menu = new CDeathMenuGump;
    menu->AddToParent(nullptr);
    Manager().modal = menu;
    // Centred on the 640 x 480 screen: (640 - 280) / 2 = 180 and (480 - 100) / 2 = 190.
    EXPECT_EQ(menu->x, 180);
    EXPECT_EQ(menu->y, 190);
    EXPECT_EQ(menu->width, 280);
    EXPECT_EQ(menu->height, 100);
    // The texts' blocks start at (60, 20) and (60, 60): the baseline of font 1 is 5.
    const Bitmap16* p = menu->CurrentPicture();
    EXPECT_EQ(PixelOf(p, 60, 20), kInk);
    EXPECT_EQ(PixelOf(p, 60, 19), 0);
    EXPECT_EQ(PixelOf(p, 60, 60), kInk);
    // The lower choice is the first child and the upper one follows it; the casts rely on this
    // order.
    CButtonGump* resurrect = static_cast<CButtonGump*>(menu->firstChild);
    CButtonGump* ghost = static_cast<CButtonGump*>(resurrect->next);
    EXPECT_EQ(ghost->y, 20);
    EXPECT_EQ(resurrect->y, 60);
    EXPECT_EQ(resurrect->x, 20);
    EXPECT_EQ(ghost->gumpArtId, 5050);
    EXPECT_EQ(ghost->pressedArt, 5051);

    // A different starting value shows that the menu itself requests 17.
    g_Mouse->requestedKind = 5;
    menu->OnMouseOver(5, 5);
    EXPECT_EQ(g_Mouse->requestedKind.load(), 17u);
    Manager().CloseEscapableGumps();
    GumpRef<> alive(menu);
    ASSERT_TRUE(alive);

    resurrect->OnLButtonDown(1, 1);
    resurrect->OnLButtonUp(1, 1);
    EXPECT_EQ(Wire(), (Bytes{0x2C, 0x01}));
    EXPECT_TRUE(alive);
    // Without this, Wire() would return 2C 01 2C 02. The first choice leaves the menu open; the
    // second closes it, which also empties modal.
    g_App->connection->sendFill = 0;
    ghost->OnLButtonDown(1, 1);
    ghost->OnLButtonUp(1, 1);
    EXPECT_EQ(Wire(), (Bytes{0x2C, 0x02}));
    EXPECT_FALSE(alive);
    EXPECT_EQ(Manager().modal.Get(), nullptr);
}

TEST_F(Prompts, AHiddenDeathMenuTakesNoPointer) {
    CDeathMenuGump menu;
    // In a 280 x 100 menu (279, 99) is the last point inside and x 280 is already outside.
    EXPECT_TRUE(menu.HitTest(279, 99));
    EXPECT_FALSE(menu.HitTest(280, 0));
    menu.visible = 0;
    EXPECT_FALSE(menu.HitTest(5, 5));
}

}  // namespace
