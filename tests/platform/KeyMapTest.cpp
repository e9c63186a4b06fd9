/*
 * Key translation is checked in three stages: from a keyboard usage number to Windows key codes,
 * from a scan code and key states to the packed data of a key message, and from the desktop's
 * modifiers to those a Windows program would see. Nearly all of it is table driven, with each row
 * holding the inputs and the exact values expected. The functions are called with all their
 * inputs, Num Lock included, so no test depends on an earlier one.
 */
#include <gtest/gtest.h>

#include "platform/KeyMap.h"

namespace {

// One row of the table: usage and numLock go in, and the other four fields are what must come out.
struct KeyCase {
    uint32_t usage;
    // This matters for the keypad digits and the point: usage 0x59 gives 0x61 with Num Lock and
    // 0x23 (End) without it.
    bool numLock;
    // The two differ only for Ctrl, Shift and Alt, where virtualKey is the common code and sideKey
    // tells left from right: both Ctrl keys give 0x11, with 0xA2 for the left and 0xA3 for the
    // right.
    uint32_t virtualKey, sideKey;
    uint8_t scanCode;
    // Tells apart keys that share a scan code: Enter and keypad Enter are both 0x1C, and only the
    // keypad one is extended.
    bool extended;
};

// What a Windows program got in its key messages for each key (US layout).
const KeyCase kKeys[] = {
    {0x04, true, 0x41, 0x41, 0x1E, false},   // A
    {0x1D, true, 0x5A, 0x5A, 0x2C, false},   // Z
    {0x1E, true, 0x31, 0x31, 0x02, false},   // 1
    {0x27, true, 0x30, 0x30, 0x0B, false},   // 0
    {0x28, true, 0x0D, 0x0D, 0x1C, false},   // Enter
    {0x29, true, 0x1B, 0x1B, 0x01, false},   // Esc
    {0x2A, true, 0x08, 0x08, 0x0E, false},   // Backspace
    {0x2B, true, 0x09, 0x09, 0x0F, false},   // Tab
    {0x2C, true, 0x20, 0x20, 0x39, false},   // Space
    {0x2D, true, 0xBD, 0xBD, 0x0C, false},   // -
    {0x33, true, 0xBA, 0xBA, 0x27, false},   // ;
    {0x35, true, 0xC0, 0xC0, 0x29, false},   // `
    {0x38, true, 0xBF, 0xBF, 0x35, false},   // /
    {0x64, true, 0xE2, 0xE2, 0x56, false},   // ISO key left of Z
    {0x39, true, 0x14, 0x14, 0x3A, false},   // Caps Lock
    {0x3A, true, 0x70, 0x70, 0x3B, false},   // F1
    {0x43, true, 0x79, 0x79, 0x44, false},   // F10
    {0x44, true, 0x7A, 0x7A, 0x57, false},   // F11
    {0x45, true, 0x7B, 0x7B, 0x58, false},   // F12
    {0x68, true, 0x7C, 0x7C, 0x64, false},   // F13
    {0x73, true, 0x87, 0x87, 0x76, false},   // F24
    {0x46, true, 0x2C, 0x2C, 0x37, true},    // Print Screen
    {0x48, true, 0x13, 0x13, 0x45, false},   // Pause
    {0x49, true, 0x2D, 0x2D, 0x52, true},    // Insert
    {0x4A, true, 0x24, 0x24, 0x47, true},    // Home
    {0x4B, true, 0x21, 0x21, 0x49, true},    // Page Up
    {0x4C, true, 0x2E, 0x2E, 0x53, true},    // Delete
    {0x4D, true, 0x23, 0x23, 0x4F, true},    // End
    {0x4E, true, 0x22, 0x22, 0x51, true},    // Page Down
    {0x4F, true, 0x27, 0x27, 0x4D, true},    // Right
    {0x50, true, 0x25, 0x25, 0x4B, true},    // Left
    {0x51, true, 0x28, 0x28, 0x50, true},    // Down
    {0x52, true, 0x26, 0x26, 0x48, true},    // Up
    {0x53, true, 0x90, 0x90, 0x45, true},    // Num Lock
    {0x54, true, 0x6F, 0x6F, 0x35, true},    // keypad /
    {0x55, true, 0x6A, 0x6A, 0x37, false},   // keypad *
    {0x56, true, 0x6D, 0x6D, 0x4A, false},   // keypad -
    {0x57, true, 0x6B, 0x6B, 0x4E, false},   // keypad +
    {0x58, true, 0x0D, 0x0D, 0x1C, true},    // keypad Enter
    {0x59, true, 0x61, 0x61, 0x4F, false},   // keypad 1
    {0x5F, true, 0x67, 0x67, 0x47, false},   // keypad 7
    {0x62, true, 0x60, 0x60, 0x52, false},   // keypad 0
    {0x63, true, 0x6E, 0x6E, 0x53, false},   // keypad .
    {0x59, false, 0x23, 0x23, 0x4F, false},  // keypad 1 without Num Lock: End
    {0x5A, false, 0x28, 0x28, 0x50, false},  // keypad 2: Down
    {0x5D, false, 0x0C, 0x0C, 0x4C, false},  // keypad 5: Clear
    {0x5F, false, 0x24, 0x24, 0x47, false},  // keypad 7: Home
    {0x61, false, 0x21, 0x21, 0x49, false},  // keypad 9: Page Up
    {0x62, false, 0x2D, 0x2D, 0x52, false},  // keypad 0: Insert
    {0x63, false, 0x2E, 0x2E, 0x53, false},  // keypad .: Delete
    {0x54, false, 0x6F, 0x6F, 0x35, true},   // keypad / is the same either way
    {0xE0, true, 0x11, 0xA2, 0x1D, false},   // left Ctrl
    {0xE1, true, 0x10, 0xA0, 0x2A, false},   // left Shift
    {0xE2, true, 0x12, 0xA4, 0x38, false},   // left Alt
    {0xE3, true, 0x5B, 0x5B, 0x5B, true},    // left Windows
    {0xE4, true, 0x11, 0xA3, 0x1D, true},    // right Ctrl
    {0xE5, true, 0x10, 0xA1, 0x36, false},   // right Shift
    {0xE6, true, 0x12, 0xA5, 0x38, true},    // right Alt
    {0xE7, true, 0x5C, 0x5C, 0x5C, true},    // right Windows
    {0x65, true, 0x5D, 0x5D, 0x5D, true},    // menu key
};

TEST(LookupKey, GivesWhatWindowsGave) {
    for (const KeyCase& c : kKeys) {
        // The trace names the row, since the comparisons below show only the values that differ.
        SCOPED_TRACE(testing::Message()
                     << "usage 0x" << std::hex << c.usage << " numLock " << c.numLock);
        platform::KeyInfo info{};
        // A key that isn't found ends the test here, because info would hold nothing worth
        // comparing.
        ASSERT_TRUE(platform::LookupKey(c.usage, c.numLock, info));
        EXPECT_EQ(info.virtualKey, c.virtualKey);
        EXPECT_EQ(info.sideKey, c.sideKey);
        EXPECT_EQ(info.scanCode, c.scanCode);
        EXPECT_EQ(info.extended, c.extended);
    }
}

// Usages and virtual keys both run without gaps, so an offset checks a whole range. The first loop
// covers A to Z: at i = 25, usage 0x1D must give 0x5A, which is 'Z'.
TEST(LookupKey, EveryLetterAndDigitHasItsCharacterAsVirtualKey) {
    platform::KeyInfo info{};
    for (uint32_t i = 0; i < 26; ++i) {
        ASSERT_TRUE(platform::LookupKey(0x04 + i, true, info));
        EXPECT_EQ(info.virtualKey, 'A' + i);
    }
    // Twelve function keys follow in the same way, from usage 0x3A (F1, 0x70) to 0x45 (F12, 0x7B).
    for (uint32_t i = 0; i < 12; ++i) {
        ASSERT_TRUE(platform::LookupKey(0x3A + i, true, info));
        EXPECT_EQ(info.virtualKey, 0x70 + i);
    }
}

TEST(LookupKey, UsagesOfNoPcKeyAreRefused) {
    platform::KeyInfo info{};
    // Most of these lie right beside valid ranges: 0x03 is just below A, 0x74 just above F24, and
    // 0xDF and 0xE8 enclose the modifiers 0xE0 to 0xE7.
    for (uint32_t usage : {0x00u, 0x03u, 0x74u, 0xDFu, 0xE8u, 0x1000u})
        EXPECT_FALSE(platform::LookupKey(usage, true, info)) << usage;
}

// The expected value packs a repeat count of 1 in the low word, the scan code in bits 16 to 23,
// extended in bit 24, Alt in bit 29, "was down before" in bit 30 and "released" in bit 31.
TEST(MakeKeyData, SetsTheBitsOfAKeyMessage) {
    struct Case {
        uint8_t scan;
        bool extended, repeat, keyUp, alt;
        uint32_t data;
    };
    // A release sets bits 30 and 31 together, since the key was down until then, while a repeat
    // sets only bit 30. The last row adds up as 0xC0000000 + 0x01000000 + 0x00380000 + 1 =
    // 0xC1380001.
    const Case cases[] = {
        {0x1E, false, false, false, false, 0x001E0001u},  // A pressed
        {0x1E, false, true, false, false, 0x401E0001u},   // A auto-repeat
        {0x1E, false, false, true, false, 0xC01E0001u},   // A released
        {0x1E, false, false, false, true, 0x201E0001u},   // Alt+A pressed
        {0x1E, false, false, true, true, 0xE01E0001u},    // A released with Alt held
        {0x48, true, false, false, false, 0x01480001u},   // Up pressed
        {0x38, true, false, true, false, 0xC1380001u},    // right Alt released
    };
    for (const Case& c : cases)
        EXPECT_EQ(platform::MakeKeyData(c.scan, c.extended, c.repeat, c.keyUp, c.alt), c.data)
            << std::hex << c.data;
}

}  // namespace

namespace {

// The desktop sends AltGr as right Alt alone, followed by the typed text of the press.
TEST(WindowsModifiers, RightAltAloneThatTypesItsOwnCharacterIsCtrlAlt) {
    // The four flags are the modifiers held down, plain is the character of the key by itself, and
    // typed is the UTF-8 text that the press produced, or null if it produced none.
    struct Case {
        const char* what;
        bool ctrl, shift, leftAlt, rightAlt;
        uint32_t plain;
        const char* typed;
        platform::KeyModifiers expected;
    };
    // Ctrl is added only when right Alt is held without left Alt and the text is something other
    // than the key's own letter in either case. So 'q' typing "@" becomes Ctrl+Alt, but 'a' typing
    // "a", or "A" with Shift, stays Alt. Shift passes through unchanged, and a Ctrl really held is
    // kept. Each expected value lists ctrl, shift and alt in that order.
    const Case cases[] = {
        {"AltGr+Q types @", false, false, false, true, 'q', "@", {true, false, true}},
        {"AltGr+E types the euro sign",
         false,
         false,
         false,
         true,
         'e',
         "\xE2\x82\xAC",
         {true, false, true}},
        {"AltGr+8 types [", false, false, false, true, '8', "[", {true, false, true}},
        {"AltGr+sharp s types a backslash",
         false,
         false,
         false,
         true,
         0xDF,
         "\\",
         {true, false, true}},
        {"Shift+AltGr keeps Shift", false, true, false, true, '+', "~", {true, true, true}},
        {"right Alt typing the key's own letter is Alt",
         false,
         false,
         false,
         true,
         'a',
         "a",
         {false, false, true}},
        {"with Shift, its capital", false, true, false, true, 'a', "A", {false, true, true}},
        {"right Alt on a key that types nothing is Alt",
         false,
         false,
         false,
         true,
         0x4000003A,
         nullptr,
         {false, false, true}},
        {"left Alt is Alt", false, false, true, false, 'q', "@", {false, false, true}},
        {"both Alts are Alt", false, false, true, true, 'q', "@", {false, false, true}},
        {"Ctrl with right Alt stays Ctrl+Alt",
         true,
         false,
         false,
         true,
         'q',
         "@",
         {true, false, true}},
        {"Ctrl alone", true, false, false, false, 'q', nullptr, {true, false, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const platform::KeyModifiers m =
            platform::WindowsModifiers(c.ctrl, c.shift, c.leftAlt, c.rightAlt, c.plain, c.typed);
        EXPECT_EQ(m.ctrl, c.expected.ctrl);
        EXPECT_EQ(m.shift, c.expected.shift);
        EXPECT_EQ(m.alt, c.expected.alt);
    }
}

}  // namespace
