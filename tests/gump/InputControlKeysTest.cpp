#include "ControlTestKit.h"
#include "gump/CInputControlGump.h"

namespace {

using Field = CInputControlGump;

class InputControlKeys : public ControlFixture {
protected:
    void SetUp() override {
        ControlFixture::SetUp();
        OpenData({}, {}, ControlFonts());
        parent = Parent();
    }
    // A plain field in the parent; every letter and digit of the font is 2 pixels wide.
    Field* Make(uint8_t type, int32_t maxLength, int32_t w = 200, int32_t h = 12) {
        auto* field =
            new Field(5, 5, parent, w, h, type, maxLength, kControlFont, 0, true, false, false);
        field->AddToParent(parent);
        return field;
    }
    static void Type(Field* field, const std::string& keys) {
        for (char c : keys) field->OnKey(static_cast<uint8_t>(c));
    }
    static void Press(Field* field, int32_t code, int times) {
        for (int i = 0; i < times; ++i) field->OnKey(code);
    }
    static int Changes() {
        return static_cast<int>(std::count(g_Calls.begin(), g_Calls.end(), "changed"));
    }

    RecordingParent* parent = nullptr;
};

TEST_F(InputControlKeys, NumberFieldKeys) {
    struct Case {
        int32_t value, caret, key;
        int32_t valueAfter, caretAfter;
        int changes;
    };
    const Case cases[] = {
        {3, 2, '6', 3, 2, 0},              // 36 passes the largest value 35
        {3, 2, '5', 35, 3, 1},             // 35 is the largest
        {0, 1, '0', 0, 2, 1},              // 0 * 10 + 0
        {3, 2, 'a', 3, 2, 0},              // only digits
        {7, 2, 8, 0, 1, 1},                // Backspace
        {0, 1, 8, 0, 1, 0},                // nothing to take away
        {35, 3, kGumpKeyDelete, 3, 2, 1},  // Delete acts as Backspace
        {12, 1, kGumpKeyEnd, 12, 2, 0},    // the end of the digits
        {12, 2, kGumpKeyHome, 12, 2, 0},   // text fields only
        {12, 2, kGumpKeyLeft, 12, 2, 0},
        {12, 1, kGumpKeyRight, 12, 1, 0},
    };
    for (const Case& c : cases) {
        g_Calls.clear();
        Field* field = Make(Field::kNumber, 35);
        field->numberValue = c.value;
        field->caret = c.caret;
        field->OnKey(c.key);
        EXPECT_EQ(field->numberValue, c.valueAfter) << c.value << " key " << c.key;
        EXPECT_EQ(field->caret, c.caretAfter) << c.value << " key " << c.key;
        EXPECT_EQ(Changes(), c.changes) << c.value << " key " << c.key;
        delete field;
    }
}

TEST_F(InputControlKeys, ANumberFieldStartsAtZeroWithTheCaretAfterItsDigit) {
    Field* field = Make(Field::kNumber, 5000);
    EXPECT_EQ(field->caret, 1);
    Type(field, "4096");
    EXPECT_EQ(field->numberValue, 4096);
    Type(field, "9999");  // each would pass the largest value
    EXPECT_EQ(field->numberValue, 4096);
}

TEST_F(InputControlKeys, TypingStopsAtTheMaximumLength) {
    Field* field = Make(Field::kText, 30);
    Type(field, std::string(31, 'x'));
    EXPECT_EQ(std::string(field->text), std::string(30, 'x'));
    EXPECT_EQ(Changes(), 30);
}

TEST_F(InputControlKeys, TheMaximumLengthIsHeldToTheTextBuffer) {
    Field* field = Make(Field::kText, 500, 400);
    EXPECT_EQ(field->maxLength, 83);
    Type(field, std::string(90, 'q'));
    EXPECT_EQ(std::strlen(field->text), 83u);
}

// The length limits typing only: a text set by the program keeps what the buffer holds.
TEST_F(InputControlKeys, ASetTextPassesTheTypingLimitUpToTheBuffer) {
    struct Case {
        size_t given, kept;
    };
    for (const Case& c : {Case{40, 40}, Case{83, 83}, Case{120, 83}}) {
        Field* field = Make(Field::kText, 10);
        const std::string given(c.given, 'k');
        field->SetText(given.c_str());
        EXPECT_EQ(std::string(field->text), std::string(c.kept, 'k')) << c.given;
        EXPECT_EQ(field->caret, static_cast<int32_t>(c.kept)) << c.given;
        Type(field, "z");  // past the limit: nothing more is typed
        EXPECT_EQ(std::strlen(field->text), c.kept) << c.given;
        delete field;
    }
}

TEST_F(InputControlKeys, OnlyCharactersOfTheFontAndForAlphanumericFieldsOnlyLettersAndDigits) {
    Field* field = Make(Field::kText, 30);
    Type(field, "a!b");  // the font has no "!"
    EXPECT_STREQ(field->text, "ab");
    field->alphanumericOnly = 1;
    Type(field, "*Z 9");
    EXPECT_STREQ(field->text, "abZ9");
    field->alphanumericOnly = 0;
    Type(field, "*");
    EXPECT_STREQ(field->text, "abZ9*");
    field->OnKey(300);  // past any character table
    field->OnKey(-5);
    EXPECT_STREQ(field->text, "abZ9*");
}

// Up, Down, Page Up and Page Down are keys of their own: they type nothing, while the character
// 253, which the font has a glyph for, types as a letter.
TEST_F(InputControlKeys, TheUpDownAndPageKeysTypeNothingAndCharacter253Types) {
    Field* field = Make(Field::kText, 30);
    Type(field, "a");
    for (int32_t key : {kGumpKeyUp, kGumpKeyDown, kGumpKeyPageUp, kGumpKeyPageDown})
        field->OnKey(key);
    EXPECT_STREQ(field->text, "a");
    field->OnKey(253);
    EXPECT_STREQ(field->text, "a\xFD");
}

TEST_F(InputControlKeys, TextFieldNavigation) {
    Field* field = Make(Field::kText, 30);
    Type(field, "abcd");
    EXPECT_EQ(field->caret, 4);
    Press(field, kGumpKeyRight, 1);  // not past the end
    EXPECT_EQ(field->caret, 4);
    Press(field, kGumpKeyLeft, 2);
    EXPECT_EQ(field->caret, 2);
    Type(field, "X");
    EXPECT_STREQ(field->text, "abXcd");
    EXPECT_EQ(field->caret, 3);
    Press(field, kGumpKeyHome, 1);
    EXPECT_EQ(field->caret, 0);
    Press(field, kGumpKeyLeft, 1);  // not before the start
    EXPECT_EQ(field->caret, 0);
    Press(field, 8, 1);  // nothing before the caret
    EXPECT_STREQ(field->text, "abXcd");
    Press(field, kGumpKeyDelete, 1);
    EXPECT_STREQ(field->text, "bXcd");
    EXPECT_EQ(field->caret, 0);
    Press(field, kGumpKeyEnd, 1);
    EXPECT_EQ(field->caret, 4);
    Press(field, kGumpKeyDelete, 1);  // nothing after the caret
    EXPECT_STREQ(field->text, "bXcd");
    Press(field, 8, 1);
    EXPECT_STREQ(field->text, "bXc");
    EXPECT_EQ(field->caret, 3);
    Press(field, 8, 3);
    EXPECT_STREQ(field->text, "");
    EXPECT_EQ(field->caret, 0);
}

// A 40-pixel field shows 14 characters beside the 12 pixels kept for the caret.
TEST_F(InputControlKeys, TheViewScrollsRightToTheCaretAndBackBy8) {
    Field* field = Make(Field::kText, 30, 40);
    Type(field, std::string(14, 'a'));
    EXPECT_EQ(field->scroll, 0);
    Type(field, "b");
    EXPECT_EQ(field->scroll, 1);
    Type(field, std::string(15, 'c'));
    EXPECT_EQ(field->caret, 30);
    EXPECT_EQ(field->scroll, 16);
    Press(field, kGumpKeyLeft, 14);
    EXPECT_EQ(field->caret, 16);
    EXPECT_EQ(field->scroll, 16);
    Press(field, kGumpKeyLeft, 1);
    EXPECT_EQ(field->caret, 15);
    EXPECT_EQ(field->scroll, 8);
    Press(field, kGumpKeyRight, 15);  // back to the end: 14 characters up to the caret
    EXPECT_EQ(field->scroll, 16);
    Press(field, kGumpKeyLeft, 14);
    Press(field, 8, 1);  // removes character 15, the caret passes the view's start
    EXPECT_EQ(field->caret, 15);
    EXPECT_EQ(field->scroll, 8);
    Press(field, kGumpKeyHome, 1);
    EXPECT_EQ(field->scroll, 0);
    Press(field, kGumpKeyEnd, 1);
    EXPECT_EQ(field->caret, 29);
    EXPECT_EQ(field->scroll, 15);
}

TEST_F(InputControlKeys, ScrollingStopsTwoCharactersBeforeTheEnd) {
    Field* field = Make(Field::kText, 30, 14);  // room for 1 character: 14 - 12 = 2 pixels
    Type(field, "abc");
    EXPECT_EQ(field->scroll, 1);  // 3 - 2
}

// 20 pixels wide: text and caret must stay under 14 pixels, so 5 characters.
TEST_F(InputControlKeys, AFixedViewStopsTypingAtItsRightEdge) {
    Field* field = Make(Field::kText, 30, 20);
    field->fixedView = 1;
    Type(field, "abcdefg");
    EXPECT_STREQ(field->text, "abcde");
    EXPECT_EQ(field->caret, 5);
    EXPECT_EQ(field->scroll, 0);
    EXPECT_EQ(Changes(), 5);
}

// Wrapped at 14 pixels in a field 5 tall: one line of 3 fits, two do not. "ab cd e_" is 14
// wide; with "f" the last word goes to a second line.
TEST_F(InputControlKeys, AMultiLineFieldStopsTypingWhenTheTextWouldPassItsHeight) {
    Field* field = Make(Field::kText, 30, 20, 5);
    field->multiline = 1;
    Type(field, "ab cd ef");
    EXPECT_STREQ(field->text, "ab cd e");
    EXPECT_EQ(field->caret, 7);
    EXPECT_EQ(field->scroll, 0);
}

TEST_F(InputControlKeys, TabEnterAndEscapeGoToTheParent) {
    Field* field = Make(Field::kText, 30);
    Type(field, "\t\r\x1b");
    EXPECT_EQ(g_Calls, (std::vector<std::string>{"tab", "enter", "escape"}));
    EXPECT_STREQ(field->text, "");
}

TEST_F(InputControlKeys, ALockedFieldIgnoresEveryKey) {
    for (uint8_t type : {Field::kText, Field::kNumber}) {
        g_Calls.clear();
        Field* field = Make(type, 30);
        field->locked = 1;
        for (int32_t key : {int32_t{'1'}, int32_t{'a'}, 8, 9, 13, 27, int32_t{kGumpKeyEnd},
                            int32_t{kGumpKeyDelete}})
            field->OnKey(key);
        EXPECT_STREQ(field->text, "");
        EXPECT_EQ(field->numberValue, 0);
        EXPECT_TRUE(g_Calls.empty()) << int(type);
        delete field;
    }
}

TEST_F(InputControlKeys, AParentThatDeletesItsFieldOnAChangeIsNotTouchedAgain) {
    struct Deleting : RecordingParent {
        using RecordingParent::RecordingParent;
        void OnChildChanged(CGump* child) override { delete child; }
    };
    auto* window = new Deleting(0, 0, 100, 100);
    window->AddToParent(nullptr);
    auto* field =
        new Field(5, 5, window, 60, 12, Field::kText, 30, kControlFont, 0, true, false, false);
    field->AddToParent(window);
    field->OnKey('a');
    EXPECT_EQ(window->firstChild, nullptr);
}

}  // namespace
