#include "ControlTestKit.h"
#include "gump/CInputControlGump.h"
#include "ingame/CJournal.h"
#include "net/CConnection.h"
#include "world/TargetCursor.h"

namespace {

using Field = CInputControlGump;

class InputControlMouse : public ControlFixture {
protected:
    void SetUp() override {
        ControlFixture::SetUp();
        g_Journal.Clear();
        g_TargetCursor = {};
        // Font 3 is there without glyphs: system lines enter the journal but make no bark, a
        // gump that this fixture's gump hooks would not know.
        std::vector<std::optional<FixtureFont>> fonts = ControlFonts();
        fonts[3] = FixtureFont{};
        OpenData({}, {}, fonts);
        parent = Parent();
    }
    void TearDown() override {
        g_Journal.Clear();
        g_TargetCursor = {};
        ControlFixture::TearDown();
    }
    // The system lines shown since the last look, from the journal, as calls "message text".
    static void TakeMessages() {
        for (JournalEntry* e = g_Journal.head; e; e = e->next)
            g_Calls.push_back(std::string("message ") + e->text);
        g_Journal.Clear();
    }
    // Forgets the calls so far, and the system lines among them.
    static void ClearCalls() {
        g_Journal.Clear();
        g_Calls.clear();
    }
    // The calls so far, with the system lines in their place.
    static const std::vector<std::string>& Calls() {
        TakeMessages();
        return g_Calls;
    }
    Field* Make(uint8_t type, bool editable = true) {
        auto* field =
            new Field(5, 5, parent, 60, 12, type, 30, kControlFont, 0, editable, false, false);
        field->AddToParent(parent);
        return field;
    }
    static void Click(Field* field, int32_t x = 1, int32_t y = 1) {
        field->OnLButtonDown(x, y);
        field->OnLButtonUp(x, y);
    }
    // The target cursor answers what the player picked, as the world view does.
    static void Pick(CRenderObj* picked) {
        ASSERT_TRUE(IsTargetArmed());
        ASSERT_NE(g_TargetCursor.targetCallback, nullptr);
        g_TargetCursor.targetCallback(picked);
    }
    static int Count(const std::string& call) {
        TakeMessages();
        return static_cast<int>(std::count(g_Calls.begin(), g_Calls.end(), call));
    }

    RecordingParent* parent = nullptr;
};

TEST_F(InputControlMouse, AClickOnAnEditableFieldTakesTheFocusAndPlacesTheCaret) {
    Top("other");
    Field* field = Make(Field::kText);
    std::strcpy(field->text, "abcd");
    field->OnLButtonDown(6, 3);  // x - 1 = 5: in the third character
    EXPECT_EQ(Manager().head, parent);
    EXPECT_EQ(Manager().focus, field);
    EXPECT_EQ(field->caret, 2);
    EXPECT_EQ(Calls().front(), "click");

    field->password = 1;  // the stars are 3 wide
    field->OnLButtonDown(6, 3);
    EXPECT_EQ(field->caret, 1);

    Field* number = Make(Field::kNumber);
    number->numberValue = 1234;
    number->OnLButtonDown(1, 1);
    EXPECT_EQ(Manager().focus, number);
    EXPECT_EQ(number->caret, 4);
}

TEST_F(InputControlMouse, FieldsThatAreNotEditableOrAreLocked) {
    Field* list = Make(Field::kList, false);
    list->OnLButtonDown(1, 1);
    EXPECT_EQ(Manager().focus, nullptr);
    EXPECT_EQ(Calls(), (std::vector<std::string>{"click", "list field"}));

    ClearCalls();
    list->locked = 1;
    list->OnLButtonDown(1, 1);
    EXPECT_EQ(Calls(), (std::vector<std::string>{"click"}));

    Field* locked = Make(Field::kText);
    locked->locked = 1;
    locked->OnLButtonDown(1, 1);
    EXPECT_EQ(Manager().focus, nullptr);
}

TEST_F(InputControlMouse, ASecondClickWithinTheDoubleClickTimeIsADoubleClick) {
    Field* field = Make(Field::kText);
    headless::SetTickCount(1000);
    Click(field);
    headless::AdvanceClock(500);
    field->OnIdle();
    Click(field);
    EXPECT_EQ(Count("double click"), 1);
    EXPECT_EQ(field->clickCount, 0u);
    Click(field);  // a third click starts over
    EXPECT_EQ(field->clickCount, 1u);
    EXPECT_EQ(Count("double click"), 1);
}

TEST_F(InputControlMouse, ASecondClickAfterTheDoubleClickTimeIsAClickOfItsOwn) {
    Field* field = Make(Field::kText);
    Click(field);
    headless::AdvanceClock(501);
    field->OnIdle();
    EXPECT_EQ(field->clickCount, 0u);
    EXPECT_EQ(field->longPress, 0u);  // the button was up
    Click(field);
    EXPECT_EQ(Count("double click"), 0);
    EXPECT_EQ(field->clickCount, 1u);
}

TEST_F(InputControlMouse, APressHeldPastTheDoubleClickTimeMakesNoClick) {
    Field* field = Make(Field::kText);
    field->pickMobile = 1;
    field->OnLButtonDown(1, 1);
    headless::AdvanceClock(501);
    field->OnIdle();
    EXPECT_EQ(field->longPress, 1u);
    g_Mouse->captureGump = field;
    field->OnLButtonUp(1, 1);
    EXPECT_EQ(g_Mouse->captureGump.Get(), nullptr);
    EXPECT_EQ(field->longPress, 0u);
    EXPECT_EQ(field->clickCount, 0u);
    Click(field);  // the next press is a first click again
    EXPECT_EQ(Count("double click"), 0);
    EXPECT_FALSE(IsTargetArmed());
}

TEST_F(InputControlMouse, ADoubleClickOnAPickMobileFieldArmsTheTargetCursorOnce) {
    Field* field = Make(Field::kNumber);
    field->pickMobile = 1;
    Click(field);
    Click(field);
    EXPECT_EQ(Count("message Select a player."), 1);
    EXPECT_TRUE(IsTargetArmed());
    EXPECT_EQ(g_TargetCursor.targetType, 0u);  // an object, not a place
    EXPECT_NE(g_TargetCursor.targetCallback, nullptr);
    EXPECT_EQ(Field::TargetReceiver(), field);
    // Armed already: not again, but the window still hears the double click.
    g_TargetCursor.targetType = 7;  // arming again would put back 0
    Click(field);
    Click(field);
    EXPECT_EQ(g_TargetCursor.targetType, 7u);
    EXPECT_EQ(Count("message Select a player."), 1);
    EXPECT_EQ(Count("double click"), 2);
}

TEST_F(InputControlMouse, ThePickedMobileGoesIntoTheFieldAndItsNameFollows) {
    Field* field = Make(Field::kNumber);
    field->pickMobile = 1;
    Click(field);
    Click(field);
    CMobile* mobile = NewMobile(0x00012345);
    ClearCalls();
    auto connection = std::make_unique<CConnection>();
    g_App->connection = connection.get();
    Pick(mobile);
    g_App->connection = nullptr;
    // The name request: id 0x98, length 7, the serial.
    EXPECT_EQ(
        std::vector<uint8_t>(connection->sendBuffer, connection->sendBuffer + connection->sendFill),
        (std::vector<uint8_t>{0x98, 0x00, 0x07, 0x00, 0x01, 0x23, 0x45}));
    EXPECT_EQ(field->numberValue, 0x12345);
    EXPECT_STREQ(field->text, "(mobile)");
    EXPECT_EQ(Calls(), (std::vector<std::string>{"changed"}));
    EXPECT_FALSE(IsTargetArmed());
    EXPECT_EQ(Field::TargetReceiver(), nullptr);
    EXPECT_EQ(Field::FieldWaitingForName(), field);

    Field::OnMobileName("A long name of a mobile that passes the thirty characters");
    EXPECT_STREQ(field->text, "A long name of a mobile that p");
    EXPECT_EQ(Field::FieldWaitingForName(), nullptr);
    Field::OnMobileName("Again");  // nobody waits
    EXPECT_STREQ(field->text, "A long name of a mobile that p");
}

TEST_F(InputControlMouse, AnythingButAMobileIsRefused) {
    Field* field = Make(Field::kNumber);
    field->pickMobile = 1;
    Click(field);
    Click(field);
    // A plain item, and a container (a mobile is one too), are not mobiles.
    CItem* targets[] = {NewItem(77), NewChest(78), nullptr};
    for (CItem* target : targets) {
        ClearCalls();
        Pick(target);
        EXPECT_EQ(Calls(), (std::vector<std::string>{"message Not a mobile."}));
        EXPECT_FALSE(IsTargetArmed());
        Click(field);
        Click(field);
    }
    EXPECT_EQ(field->numberValue, 0);
    EXPECT_EQ(Field::FieldWaitingForName(), nullptr);
}

TEST_F(InputControlMouse, ADeletedFieldIsForgottenAsTargetReceiverAndAsWaitingForAName) {
    CMobile* mobile = NewMobile(5);
    Field* field = Make(Field::kNumber);
    field->pickMobile = 1;
    Click(field);
    Click(field);
    delete field;
    EXPECT_EQ(Field::TargetReceiver(), nullptr);
    ClearCalls();
    Pick(mobile);
    EXPECT_EQ(Calls(), (std::vector<std::string>{}));
    EXPECT_FALSE(IsTargetArmed());

    Field* other = Make(Field::kNumber);
    other->pickMobile = 1;
    Click(other);
    Click(other);
    Pick(mobile);
    delete other;
    EXPECT_EQ(Field::FieldWaitingForName(), nullptr);
    Field::OnMobileName("Nobody");  // the sanitizer sees any write to the deleted field
}

// Finishing the deleted field would redraw a half-destroyed gump: the sanitizers see it.
TEST_F(InputControlMouse, ADeletedFocusFieldLeavesTheFocusWithoutBeingFinished) {
    Field* field = Make(Field::kText);
    field->OnLButtonDown(1, 1);
    ASSERT_EQ(Manager().focus, field);
    delete field;
    EXPECT_EQ(Manager().focus, nullptr);
}

TEST_F(InputControlMouse, ARightReleaseLetsGoOfTheMouseAndGoesToTheParent) {
    Field* field = Make(Field::kText);
    g_Mouse->captureGump = field;
    field->OnRButtonUp(4, 2);
    EXPECT_EQ(Calls(), (std::vector<std::string>{"right up 4,2"}));
    EXPECT_EQ(g_Mouse->captureGump.Get(), nullptr);
}

TEST_F(InputControlMouse, AWindowDeletedByTheClickIsNotTouchedAgain) {
    struct Closing : RecordingParent {
        using RecordingParent::RecordingParent;
        void OnChildClick(CGump*) override { delete this; }
    };
    auto* window = new Closing(0, 0, 100, 100);
    window->AddToParent(nullptr);
    auto* field =
        new Field(5, 5, window, 60, 12, Field::kText, 30, kControlFont, 0, true, false, false);
    field->AddToParent(window);
    field->OnLButtonDown(1, 1);
    EXPECT_EQ(Manager().head, parent);  // the window of the fixture is all that is left
    EXPECT_EQ(Manager().focus, nullptr);
}

}  // namespace
