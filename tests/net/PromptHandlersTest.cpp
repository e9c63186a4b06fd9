/*
 * Feeds server messages through the connection and looks at the gumps they change: 0x98 puts a
 * mobile's name into an input field, 0x8B opens a sign and 0x9A opens a text prompt, whose answer
 * goes out as 0x75. A name finds its field through CInputControlGump::FieldWaitingForName(), which
 * picking a mobile sets and the next readable name message clears. Beside the whole messages, the
 * tests feed cut ones and ones with wrong lengths, to show that the handlers read no further than
 * the message reaches.
 */
#include "net/PromptHandlers.h"

#include "gump/CInputControlGump.h"
#include "gump/CSignGump.h"
#include "gump/CTextEntryGump.h"
#include "net/HandlerTestSupport.h"
#include "world/TargetCursor.h"

namespace {

constexpr uint32_t kMobile = 0x00000055;
constexpr uint32_t kSignPost = 0x40000077;

// Gives each test a top-level window to put fields in. The target cursor is global, so it is
// cleared before and after each test; a pick left armed would otherwise carry over into the next
// one.
class PromptHandlersTest : public HandlerTest {
public:
    void SetUp() override {
        HandlerTest::SetUp();
        g_TargetCursor = {};
        window = new CGump(0, 0, nullptr, nullptr, 1, 200, 100);
        window->AddToParent(nullptr);
    }
    void TearDown() override {
        g_TargetCursor = {};
        HandlerTest::TearDown();
    }

    // A field of at most maxLength characters, linked in the window.
    CInputControlGump* Field(int32_t maxLength) {
        auto* field = new CInputControlGump(2, 2, window, 150, 14, CInputControlGump::kText,
                                            maxLength, 1, 0, true, false, false);
        field->AddToParent(window);
        return field;
    }
    // The player double-clicks a mobile-picking field and picks the mobile: the field then
    // waits for the mobile's name.
    CInputControlGump* FieldWaitingForName(int32_t maxLength) {
        // The mobile has to be described first, because the target callback below is handed the
        // object found under its serial.
        Describe(kMobile, 400, 101, 100);
        CInputControlGump* field = Field(maxLength);
        field->pickMobile = 1;
        // Two press and release pairs make the double click that arms the target cursor.
        for (int i = 0; i < 2; ++i) {
            field->OnLButtonDown(1, 1);
            field->OnLButtonUp(1, 1);
        }
        // An ASSERT cannot be used in a function that returns a value, so the callback is guarded
        // by an if instead.
        EXPECT_TRUE(IsTargetArmed());
        if (g_TargetCursor.targetCallback) g_TargetCursor.targetCallback(Mobile(kMobile));
        EXPECT_EQ(CInputControlGump::FieldWaitingForName(), field);
        // Drops whatever the click and the pick have queued for sending.
        g_App->connection->sendFill = 0;
        return field;
    }
    // Copies the pixels of the first frame, so that a picture taken before a message can still be
    // compared after the field has been redrawn.
    static std::vector<uint16_t> Picture(const CGump* gump) {
        const Bitmap16& p = *gump->frames[0].picture;
        return std::vector<uint16_t>(p.Pixels(), p.Pixels() + p.PixelCount());
    }
    // Walks the manager's list from the front, so the newest gump comes first. The static_cast
    // relies on the predicate being true for gumps of type T only.
    template <class T>
    static std::vector<T*> TopLevel(bool (CGump::*is)()) {
        std::vector<T*> found;
        for (CGump* g = g_GumpManager->head; g; g = g->next)
            if ((g->*is)()) found.push_back(static_cast<T*>(g));
        return found;
    }
    static std::vector<CSignGump*> Signs() { return TopLevel<CSignGump>(&CGump::IsSignGump); }
    static std::vector<CTextEntryGump*> Prompts() {
        std::vector<CTextEntryGump*> found;
        for (CGump* g = g_GumpManager->head; g; g = g->next)
            if (auto* p = dynamic_cast<CTextEntryGump*>(g)) found.push_back(p);
        return found;
    }

    CGump* window = nullptr;
};

// The serial comes first, then the name. With zero false the name has no terminator, and only the
// message's length ends it.
Bytes NameMsg(const std::string& name, bool zero = true) {
    MsgBytes m(0x98, true);
    m.U32(kMobile);
    for (char c : name) m.U8(static_cast<uint8_t>(c));
    if (zero) m.U8(0);
    return m.Done();
}

TEST_F(PromptHandlersTest, AMobileNameWithNoFieldWaitingChangesNothing) {
    CInputControlGump* field = Field(30);
    field->SetText("typed");
    // Drawn before the picture is taken, so that a later difference could only come from the
    // message.
    field->RenderText();
    const auto picture = Picture(field);
    Feed(NameMsg("Bob"));
    EXPECT_STREQ(field->text, "typed");
    EXPECT_EQ(Picture(field), picture);
    EXPECT_EQ(CInputControlGump::FieldWaitingForName(), nullptr);
}

TEST_F(PromptHandlersTest, AMobileNameFillsTheWaitingFieldCutToItsLengthAndRedrawsIt) {
    // "Lord Blackthorne" has 16 characters, and a field of 10 keeps "Lord Black". Until the name
    // arrives the field shows "(mobile)".
    CInputControlGump* field = FieldWaitingForName(10);
    EXPECT_STREQ(field->text, "(mobile)");
    const auto picture = Picture(field);
    Feed(NameMsg("Lord Blackthorne"));
    EXPECT_STREQ(field->text, "Lord Black");
    EXPECT_NE(Picture(field), picture);
    EXPECT_EQ(CInputControlGump::FieldWaitingForName(), nullptr);
    // The next answer finds no field waiting.
    Feed(NameMsg("Other"));
    EXPECT_STREQ(field->text, "Lord Black");
}

TEST_F(PromptHandlersTest, ANameIsReadWithinItsMessage) {
    struct Case {
        const char* what;
        Bytes msg;
        const char* text;  // the field's text after it
    };
    const Case cases[] = {
        {"no zero at the end", NameMsg("Iolo", false), "Iolo"},
        {"an empty name is no name", NameMsg(""), "(mobile)"},
        {"no name bytes at all", NameMsg("", false), "(mobile)"},
    };
    // A message with a whole serial ends the wait even when it brings no name; the field then
    // keeps its "(mobile)" text.
    for (const Case& c : cases) {
        CInputControlGump* field = FieldWaitingForName(30);
        Feed(c.msg);
        EXPECT_STREQ(field->text, c.text) << c.what;
        EXPECT_EQ(CInputControlGump::FieldWaitingForName(), nullptr) << c.what;
        delete field;
    }
    // Cut before the serial ends: dropped, and the field still waits.
    CInputControlGump* field = FieldWaitingForName(30);
    // Three bytes follow the head, one short of the serial. Unlike an empty name, this leaves the
    // wait in place.
    Feed(MsgBytes(0x98, true).U16(0).U8(0).Done());
    EXPECT_EQ(CInputControlGump::FieldWaitingForName(), field);
}

// After the head come the serial (bytes 3 to 6), the gump art (7 and 8), the first text's length
// (9 and 10) and the first text, then the second length and text. The second length counts the
// closing zero, the first has none to count.
Bytes SignMsg(uint32_t serial, const std::string& first, const std::string& text) {
    MsgBytes m(0x8B, true);
    m.U32(serial).U16(100).U16(static_cast<uint32_t>(first.size()));
    for (char c : first) m.U8(static_cast<uint8_t>(c));
    m.U16(static_cast<uint32_t>(text.size() + 1)).Text(text);
    return m.Done();
}

TEST_F(PromptHandlersTest, ASignOfAnObjectOpensOnceAndOneWithoutAnOwnerEveryTime) {
    Describe(kSignPost, 0x0BD2, 102, 100);
    Feed(SignMsg(kSignPost, "unused", "Closed for the winter"));
    ASSERT_EQ(Signs().size(), 1u);
    EXPECT_EQ(Signs()[0]->owner, g_World->FindObject(kSignPost));
    EXPECT_EQ(Signs()[0]->gumpArtId, 100);
    EXPECT_EQ(Signs()[0]->x, 100);
    EXPECT_EQ(Signs()[0]->y, 100);
    // The object already has its sign, so the count stays at 1.
    Feed(SignMsg(kSignPost, "", "Again"));
    EXPECT_EQ(Signs().size(), 1u);

    // Serial 0, or one that is not known: a sign without an owner, each time.
    Feed(SignMsg(0, "", "Welcome"));
    Feed(SignMsg(0x40001234, "", "Welcome"));
    ASSERT_EQ(Signs().size(), 3u);
    // New signs go to the front of the list, so the two without an owner come before the sign of
    // kSignPost.
    EXPECT_EQ(Signs()[0]->owner, nullptr);
    EXPECT_EQ(Signs()[1]->owner, nullptr);
}

TEST_F(PromptHandlersTest, ASignWhoseTextsReachPastItsMessageIsDropped) {
    Bytes firstTooLong = SignMsg(0, "ab", "text");
    // Byte 10 is the low byte of the first length. With "ab" in bytes 11 and 12, the second length
    // lies in 13 and 14, and "text" with its zero fills the last 5 bytes.
    firstTooLong[10] = 200;  // L1
    Bytes secondTooLong = SignMsg(0, "ab", "text");
    secondTooLong[14] = 6;  // L2: 6 of the 5 bytes left
    Feed(firstTooLong);
    Feed(secondTooLong);
    // Ends after one byte of the first length, so not even that can be read.
    Feed(MsgBytes(0x8B, true).U32(0).U16(100).U8(0).Done());
    EXPECT_TRUE(Signs().empty());
}

TEST_F(PromptHandlersTest, ATextPromptOpensSmallAndAnswersWithARename) {
    // The text starts at byte 8. The 0xEE is byte 7, between the serial and the text, and must not
    // show up in the editor.
    Feed(MsgBytes(0x9A, true).U32(0x01020304).U8(0xEE).Text("Name?").Done());
    ASSERT_EQ(Prompts().size(), 1u);
    CTextEntryGump* prompt = Prompts()[0];
    EXPECT_EQ(prompt->value, 0x01020304u);
    EXPECT_EQ(prompt->minimised, 1u);
    ASSERT_TRUE(prompt->editor);
    EXPECT_STREQ(prompt->editor->text, "Name?");
    prompt->editor->SetText("Dupre");
    prompt->OnEnter();
    Bytes rename = {0x75, 0x01, 0x02, 0x03, 0x04, 'D', 'u', 'p', 'r', 'e'};
    // The rename has a fixed size: the id, 4 bytes of value and 30 bytes of name, filled up with
    // zeros.
    rename.resize(35, 0);
    CConnection& c = *g_App->connection;
    EXPECT_EQ(Bytes(c.sendBuffer, c.sendBuffer + c.sendFill), rename);
    EXPECT_TRUE(Prompts().empty());
}

TEST_F(PromptHandlersTest, APromptIsReadWithinItsMessage) {
    // Cut before byte 7: nothing opens. Exactly 8 bytes: an empty prompt.
    Feed(MsgBytes(0x9A, true).U32(1).Done());
    EXPECT_TRUE(Prompts().empty());
    Feed(MsgBytes(0x9A, true).U32(2).U8(0).Done());
    ASSERT_EQ(Prompts().size(), 1u);
    EXPECT_STREQ(Prompts()[0]->editor->text, "");
    // No zero at the end, and longer than the field: cut to the field.
    MsgBytes longer(0x9A, true);
    longer.U32(3).U8(0);
    for (int i = 0; i < 120; ++i) longer.U8('a' + i % 26);
    Feed(longer.Done());
    // The empty prompt is still open, so there are two, and the new one is at the front.
    ASSERT_EQ(Prompts().size(), 2u);
    const size_t shown = std::strlen(Prompts()[0]->editor->text);
    EXPECT_GT(shown, 0u);
    // The limit is an upper bound, so the test allows fewer characters; the check below shows that
    // the start of the text is what is kept.
    EXPECT_LE(shown, 83u);
    EXPECT_EQ(std::string(Prompts()[0]->editor->text, 3), "abc");
}

}  // namespace
