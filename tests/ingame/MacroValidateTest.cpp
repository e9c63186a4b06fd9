// The keys a macro may not take, one row per rule, and the keys that are allowed.
#include "ingame/MacroValidate.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

constexpr MacroKeyChoice kEmptyRow{};

// The flags come in the order Ctrl, Alt, Shift, so Key(46, true, true) is Ctrl+Alt+Delete and
// Key(65, false, false, true) is Shift+A.
MacroKeyChoice Key(uint32_t vk, bool ctrl = false, bool alt = false, bool shift = false) {
    return {vk, ctrl, alt, shift};
}

// MacroKeyFault passes over the last row when it looks for illegal keys, so the empty row added
// here makes sure that all the given rows are tested. A null result, meaning no fault, becomes an
// empty string that EXPECT_EQ can compare and print.
std::string Fault(std::vector<MacroKeyChoice> rows) {
    rows.push_back(kEmptyRow);  // the editor's empty new-macro row ends every list
    const char* fault = MacroKeyFault(rows);
    return fault ? fault : "";
}

TEST(MacroKeyFault, EachRuleWithItsMessage) {
    struct Case {
        MacroKeyChoice key;
        const char* message;
    };
    // The modifiers decide the message as well as the key: Escape has separate messages alone,
    // with Ctrl and with Alt, while Delete is DEL alone but (text) with Shift.
    const Case cases[] = {
        {Key(46, true, true), "Fail: Illegal macro CtrAltDel"},
        {Key(20), "Fail: Illegal macro CAPS"},
        {Key(144), "Fail: Illegal macro NUML"},
        {Key(32, false, true), "Fail: Illegal macro Alt-Spc"},
        {Key(115, false, true), "Fail: Illegal macro Alt-F4"},
        {Key(27), "Fail: Illegal macro ESC"},
        {Key(27, true), "Fail: Illegal macro Ctrl-ESC"},
        {Key(27, false, true), "Fail: Illegal macro Alt-ESC"},
        {Key(13), "Fail: Illegal macro Enter"},
        {Key(13, false, true), "Fail: Illegal macro Alt-Entr"},
        {Key(8), "Fail: Illegal macro Backspc"},
        {Key(9), "Fail: Illegal macro TAB"},
        {Key(9, false, true), "Fail: Illegal macro Alt-TAB"},
        {Key(36), "Fail: Illegal macro (NumPd)"},  // Home
        {Key(40), "Fail: Illegal macro (NumPd)"},  // Down
        {Key(46), "Fail: Illegal macro DEL"},
        {Key(65, false, false, true), "Fail: Illegal macro (text)"},  // Shift+A
        {Key(46, false, false, true), "Fail: Illegal macro (text)"},  // Shift+Delete
        {Key(32), "Fail: Illegal macro (text)"},
        {Key(96), "Fail: Illegal macro (text)"},
        {Key(222, false, false, true), "Fail: Illegal macro (text)"},
    };
    // F1 is allowed and stands first, so the fault has to be found in the second row.
    for (const Case& c : cases)
        EXPECT_EQ(Fault({Key(112), c.key}), c.message)
            << c.key.vk << " " << c.key.ctrl << c.key.alt << c.key.shift;
}

TEST(MacroKeyFault, AllowedKeys) {
    const MacroKeyChoice allowed[] = {
        Key(46, true, true, true),    // Ctrl+Alt+Shift+Delete
        Key(65, true),                // Ctrl+A
        Key(112),                     // F1
        Key(13, true),                // Ctrl+Enter
        Key(36, false, false, true),  // Shift+Home
        Key(110),                     // the keypad's point is no text key here
        Key(27, true, true),          // Ctrl+Alt+Escape
    };
    for (const MacroKeyChoice& key : allowed) EXPECT_EQ(Fault({key}), "") << key.vk;
    EXPECT_EQ(Fault({}), "") << "only the empty row";
    // The empty row itself is not tested.
    EXPECT_EQ(MacroKeyFault({Key(112), Key(13)}), nullptr);
}

TEST(MacroKeyFault, DuplicatesShareKeyAndEveryModifier) {
    EXPECT_EQ(Fault({Key(112), Key(112)}), "Fail: Duplicate macros.");
    EXPECT_EQ(Fault({Key(112, true), Key(113), Key(112, true)}), "Fail: Duplicate macros.");
    EXPECT_EQ(Fault({Key(112), Key(112, false, false, true)}), "") << "Shift tells them apart";
    // Ctrl+F1 and Alt+F1 share the key but not the modifiers, so they are two macros.
    EXPECT_EQ(Fault({Key(112, true), Key(112, false, true)}), "");
    // Fault turns this into two equal empty rows. The last row escapes the illegal-key rules but
    // still counts as a partner in the search for duplicates.
    EXPECT_EQ(Fault({kEmptyRow}), "Fail: Duplicate macros.") << "the same as the empty row";
}

TEST(MacroKeyFault, TheFirstFailingRowGivesTheMessage) {
    EXPECT_EQ(Fault({Key(112), Key(20), Key(13)}), "Fail: Illegal macro CAPS");
    // Rows 0 and 1 are equal and the illegal Enter is row 2, so the duplicate is reported first.
    EXPECT_EQ(Fault({Key(112), Key(112), Key(13)}), "Fail: Duplicate macros.");
}

}  // namespace
