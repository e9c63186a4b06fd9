/*
 * Turns USB HID keyboard usages into the key codes, key-data word and modifier flags of Windows
 * key messages. One constant table describes the keys, and an index built from it at compile time
 * lets LookupKey reach a row without searching. The scan code and extended flag it yields are what
 * MakeKeyData packs into the message word. WindowsModifiers works apart from the table, from the
 * held modifiers and the typed text alone. Nothing here changes at run time, so the calls need no
 * particular order.
 */
#include "platform/KeyMap.h"

#include <array>
#include <cstddef>

namespace platform {

namespace {

// One key. The rows may stand in any order, because MakeIndex files them by usage, but a usage
// listed twice would keep only its last row.
struct Row {
    uint8_t usage;
    uint8_t virtualKey;
    uint8_t sideKey;  // 0: the same as virtualKey
    uint8_t scanCode;
    bool extended;
};

constexpr bool E = true;  // extended: the key sends the E0 prefix
constexpr bool N = false;

// Virtual-key codes that the rows use by number.
enum : uint8_t {
    kBack = 0x08,
    kTab = 0x09,
    kClear = 0x0C,
    kReturn = 0x0D,
    kShift = 0x10,
    kControl = 0x11,
    kMenu = 0x12,
    kPause = 0x13,
    kCapital = 0x14,
    kEscape = 0x1B,
    kSpace = 0x20,
    kPrior = 0x21,
    kNext = 0x22,
    kEnd = 0x23,
    kHome = 0x24,
    kLeft = 0x25,
    kUp = 0x26,
    kRight = 0x27,
    kDown = 0x28,
    kSnapshot = 0x2C,
    kInsert = 0x2D,
    kDelete = 0x2E,
    kLWin = 0x5B,
    kRWin = 0x5C,
    kApps = 0x5D,
    // The digit codes run on from here, so kNumpad0 + 9 is 0x69, just below kMultiply.
    kNumpad0 = 0x60,
    kMultiply = 0x6A,
    kAdd = 0x6B,
    kSubtract = 0x6D,
    kDecimal = 0x6E,
    kDivide = 0x6F,
    // The function keys are consecutive: kF1 + 11 is 0x7B for F12, and kF13 follows directly.
    kF1 = 0x70,
    kF13 = 0x7C,
    kNumLock = 0x90,
    kScroll = 0x91,
    kLShift = 0xA0,
    kRShift = 0xA1,
    kLControl = 0xA2,
    kRControl = 0xA3,
    kLMenu = 0xA4,
    kRMenu = 0xA5,
    kOem1 = 0xBA,
    kOemPlus = 0xBB,
    kOemComma = 0xBC,
    kOemMinus = 0xBD,
    kOemPeriod = 0xBE,
    kOem2 = 0xBF,
    kOem3 = 0xC0,
    kOem4 = 0xDB,
    kOem5 = 0xDC,
    kOem6 = 0xDD,
    kOem7 = 0xDE,
    kOem102 = 0xE2,
};

// Usage codes of the HID keyboard page, with what a Windows program got for the key.
constexpr Row kRows[] = {
    // Letters a-z.
    {0x04, 'A', 0, 0x1E, N},
    {0x05, 'B', 0, 0x30, N},
    {0x06, 'C', 0, 0x2E, N},
    {0x07, 'D', 0, 0x20, N},
    {0x08, 'E', 0, 0x12, N},
    {0x09, 'F', 0, 0x21, N},
    {0x0A, 'G', 0, 0x22, N},
    {0x0B, 'H', 0, 0x23, N},
    {0x0C, 'I', 0, 0x17, N},
    {0x0D, 'J', 0, 0x24, N},
    {0x0E, 'K', 0, 0x25, N},
    {0x0F, 'L', 0, 0x26, N},
    {0x10, 'M', 0, 0x32, N},
    {0x11, 'N', 0, 0x31, N},
    {0x12, 'O', 0, 0x18, N},
    {0x13, 'P', 0, 0x19, N},
    {0x14, 'Q', 0, 0x10, N},
    {0x15, 'R', 0, 0x13, N},
    {0x16, 'S', 0, 0x1F, N},
    {0x17, 'T', 0, 0x14, N},
    {0x18, 'U', 0, 0x16, N},
    {0x19, 'V', 0, 0x2F, N},
    {0x1A, 'W', 0, 0x11, N},
    {0x1B, 'X', 0, 0x2D, N},
    {0x1C, 'Y', 0, 0x15, N},
    {0x1D, 'Z', 0, 0x2C, N},
    // Digits 1-9, 0.
    {0x1E, '1', 0, 0x02, N},
    {0x1F, '2', 0, 0x03, N},
    {0x20, '3', 0, 0x04, N},
    {0x21, '4', 0, 0x05, N},
    {0x22, '5', 0, 0x06, N},
    {0x23, '6', 0, 0x07, N},
    {0x24, '7', 0, 0x08, N},
    {0x25, '8', 0, 0x09, N},
    {0x26, '9', 0, 0x0A, N},
    {0x27, '0', 0, 0x0B, N},
    {0x28, kReturn, 0, 0x1C, N},
    {0x29, kEscape, 0, 0x01, N},
    {0x2A, kBack, 0, 0x0E, N},
    {0x2B, kTab, 0, 0x0F, N},
    {0x2C, kSpace, 0, 0x39, N},
    // Punctuation of the US layout; the ISO key beside Enter shares the backslash's scan code.
    {0x2D, kOemMinus, 0, 0x0C, N},
    {0x2E, kOemPlus, 0, 0x0D, N},
    {0x2F, kOem4, 0, 0x1A, N},
    {0x30, kOem6, 0, 0x1B, N},
    {0x31, kOem5, 0, 0x2B, N},
    {0x32, kOem5, 0, 0x2B, N},
    {0x33, kOem1, 0, 0x27, N},
    {0x34, kOem7, 0, 0x28, N},
    {0x35, kOem3, 0, 0x29, N},
    {0x36, kOemComma, 0, 0x33, N},
    {0x37, kOemPeriod, 0, 0x34, N},
    {0x38, kOem2, 0, 0x35, N},
    {0x39, kCapital, 0, 0x3A, N},
    // F1-F12.
    {0x3A, kF1 + 0, 0, 0x3B, N},
    {0x3B, kF1 + 1, 0, 0x3C, N},
    {0x3C, kF1 + 2, 0, 0x3D, N},
    {0x3D, kF1 + 3, 0, 0x3E, N},
    {0x3E, kF1 + 4, 0, 0x3F, N},
    {0x3F, kF1 + 5, 0, 0x40, N},
    {0x40, kF1 + 6, 0, 0x41, N},
    {0x41, kF1 + 7, 0, 0x42, N},
    {0x42, kF1 + 8, 0, 0x43, N},
    {0x43, kF1 + 9, 0, 0x44, N},
    {0x44, kF1 + 10, 0, 0x57, N},
    {0x45, kF1 + 11, 0, 0x58, N},
    // Print Screen, Scroll Lock, Pause (Windows gives Pause 0x45 plain, Num Lock 0x45 extended).
    {0x46, kSnapshot, 0, 0x37, E},
    {0x47, kScroll, 0, 0x46, N},
    {0x48, kPause, 0, 0x45, N},
    // Navigation block and arrows.
    {0x49, kInsert, 0, 0x52, E},
    {0x4A, kHome, 0, 0x47, E},
    {0x4B, kPrior, 0, 0x49, E},
    {0x4C, kDelete, 0, 0x53, E},
    {0x4D, kEnd, 0, 0x4F, E},
    {0x4E, kNext, 0, 0x51, E},
    {0x4F, kRight, 0, 0x4D, E},
    {0x50, kLeft, 0, 0x4B, E},
    {0x51, kDown, 0, 0x50, E},
    {0x52, kUp, 0, 0x48, E},
    // Numeric keypad (digits and point as with Num Lock on).
    {0x53, kNumLock, 0, 0x45, E},
    {0x54, kDivide, 0, 0x35, E},
    {0x55, kMultiply, 0, 0x37, N},
    {0x56, kSubtract, 0, 0x4A, N},
    {0x57, kAdd, 0, 0x4E, N},
    {0x58, kReturn, 0, 0x1C, E},
    {0x59, kNumpad0 + 1, 0, 0x4F, N},
    {0x5A, kNumpad0 + 2, 0, 0x50, N},
    {0x5B, kNumpad0 + 3, 0, 0x51, N},
    {0x5C, kNumpad0 + 4, 0, 0x4B, N},
    {0x5D, kNumpad0 + 5, 0, 0x4C, N},
    {0x5E, kNumpad0 + 6, 0, 0x4D, N},
    {0x5F, kNumpad0 + 7, 0, 0x47, N},
    {0x60, kNumpad0 + 8, 0, 0x48, N},
    {0x61, kNumpad0 + 9, 0, 0x49, N},
    {0x62, kNumpad0, 0, 0x52, N},
    {0x63, kDecimal, 0, 0x53, N},
    // The ISO key between left Shift and Z, and the menu key.
    {0x64, kOem102, 0, 0x56, N},
    {0x65, kApps, 0, 0x5D, E},
    // F13-F24.
    {0x68, kF13 + 0, 0, 0x64, N},
    {0x69, kF13 + 1, 0, 0x65, N},
    {0x6A, kF13 + 2, 0, 0x66, N},
    {0x6B, kF13 + 3, 0, 0x67, N},
    {0x6C, kF13 + 4, 0, 0x68, N},
    {0x6D, kF13 + 5, 0, 0x69, N},
    {0x6E, kF13 + 6, 0, 0x6A, N},
    {0x6F, kF13 + 7, 0, 0x6B, N},
    {0x70, kF13 + 8, 0, 0x6C, N},
    {0x71, kF13 + 9, 0, 0x6D, N},
    {0x72, kF13 + 10, 0, 0x6E, N},
    {0x73, kF13 + 11, 0, 0x76, N},
    // Modifiers: key messages carry the generic code, the key state knows each side.
    {0xE0, kControl, kLControl, 0x1D, N},
    {0xE1, kShift, kLShift, 0x2A, N},
    {0xE2, kMenu, kLMenu, 0x38, N},
    {0xE3, kLWin, 0, 0x5B, E},
    {0xE4, kControl, kRControl, 0x1D, E},
    {0xE5, kShift, kRShift, 0x36, N},
    {0xE6, kMenu, kRMenu, 0x38, E},
    {0xE7, kRWin, 0, 0x5C, E},
};

// With Num Lock off the keypad keys 1-9, 0 and point give these (scan code unchanged,
// not extended: that is how a program tells them from the navigation block).
constexpr uint8_t kKeypadWithoutNumLock[] = {
    kEnd, kDown, kNext, kLeft, kClear, kRight, kHome, kUp, kPrior, kInsert, kDelete,
};
// These bounds must match the table above, which is in usage order: 0x63 - 0x59 = 10 is its last
// index.
constexpr uint8_t kFirstKeypadDigit = 0x59, kKeypadPoint = 0x63;

// One more than the highest usage in the rows, 0xE7. A row beyond it would index past the array in
// MakeIndex, which fails to compile because kIndex is constexpr.
constexpr std::size_t kUsageCount = 0xE8;

constexpr std::array<int16_t, kUsageCount> MakeIndex() {
    std::array<int16_t, kUsageCount> index{};
    // Row 0 is a real key (usage 0x04, the letter A), so gaps need a negative mark. Usage 0x66,
    // for example, has no row and stays -1.
    for (int16_t& i : index) i = -1;
    for (std::size_t i = 0; i < sizeof kRows / sizeof kRows[0]; ++i)
        index[kRows[i].usage] = static_cast<int16_t>(i);
    return index;
}

constexpr std::array<int16_t, kUsageCount> kIndex = MakeIndex();

}  // namespace

// On false, out is left as it was. The range test has to come first, since it guards the index
// lookup beside it.
bool LookupKey(uint32_t usage, bool numLock, KeyInfo& out) {
    if (usage >= kUsageCount || kIndex[usage] < 0) return false;
    const Row& row = kRows[kIndex[usage]];
    out.virtualKey = row.virtualKey;
    // Left Shift gives virtualKey 0x10 and sideKey 0xA0, while a key without sides, such as Tab,
    // gives 0x09 for both.
    out.sideKey = row.sideKey ? row.sideKey : row.virtualKey;
    out.scanCode = row.scanCode;
    out.extended = row.extended;
    // Only the two key codes are replaced. Keypad 7 (usage 0x5F) takes entry 6, kHome, but keeps
    // scan code 0x47 and stays not extended, unlike the real Home key. Keypad Enter and the
    // operators lie outside the range and are unaffected.
    if (!numLock && usage >= kFirstKeypadDigit && usage <= kKeypadPoint)
        out.virtualKey = out.sideKey = kKeypadWithoutNumLock[usage - kFirstKeypadDigit];
    return true;
}

// Releasing the Right arrow (scan code 0x4D, extended, no Alt) gives 0xC14D0001: count 1, 0x4D in
// bits 16-23, and bits 24, 30 and 31 set.
uint32_t MakeKeyData(uint8_t scanCode, bool extended, bool repeat, bool keyUp, bool altDown) {
    uint32_t data = 1u | static_cast<uint32_t>(scanCode) << 16;
    if (extended) data |= 1u << 24;
    if (altDown) data |= 1u << 29;
    // Bit 30 says the key was already down before this message, which holds for a release as well
    // as for an auto-repeat.
    if (repeat || keyUp) data |= 1u << 30;
    if (keyUp) data |= 1u << 31;
    return data;
}

namespace {

// The first code point of UTF-8 text; 0 for empty or malformed text.
uint32_t FirstCodePoint(const char* utf8) {
    // Plain char may be signed; bytes from 0x80 up would then be negative and pass the ASCII test
    // below.
    const auto* p = reinterpret_cast<const unsigned char*>(utf8);
    if (p[0] < 0x80) return p[0];
    // Counts the continuation bytes that the lead byte announces. A stray continuation byte
    // (0x80-0xBF) gets -1 and is treated as malformed.
    const int more = p[0] >= 0xF0 ? 3 : p[0] >= 0xE0 ? 2 : p[0] >= 0xC0 ? 1 : -1;
    if (more < 0) return 0;
    // The mask drops the length bits, leaving 5, 4 or 3 payload bits for 1, 2 or 3 further bytes.
    // C3 A9 gives 3, then 3 << 6 | 0x29 = 0xE9.
    uint32_t code = p[0] & (0x3F >> more);
    for (int i = 1; i <= more; ++i) {
        // This also stops at the terminating zero, so text cut short within a sequence is not read
        // past its end.
        if ((p[i] & 0xC0) != 0x80) return 0;
        code = code << 6 | (p[i] & 0x3F);
    }
    return code;
}

}  // namespace

KeyModifiers WindowsModifiers(bool ctrl, bool shift, bool leftAlt, bool rightAlt,
                              uint32_t plainCharacter, const char* typedUtf8) {
    const bool alt = leftAlt || rightAlt;
    // Only right Alt held without left Alt or Ctrl, and with text typed, can be AltGr at work;
    // every other press returns here as held.
    if (!rightAlt || leftAlt || ctrl || !typedUtf8) return {ctrl, shift, alt};
    const uint32_t typed = FirstCodePoint(typedUtf8);
    // A letter typed as its capital, through Shift or Caps Lock, is still the key's ordinary
    // character and must not count as an AltGr one.
    const uint32_t shifted = plainCharacter >= 'a' && plainCharacter <= 'z'
                                 ? plainCharacter - 'a' + 'A'
                                 : plainCharacter;
    // Right Alt with E that types 'e' or 'E' stays a plain Alt press, so Alt macros still see it;
    // if it types the euro sign (0x20AC), it falls through to Ctrl+Alt. Zero stands for empty or
    // malformed text, which proves nothing about AltGr.
    if (typed == 0 || typed == plainCharacter || typed == shifted) return {ctrl, shift, alt};
    return {true, shift, true};
}

}  // namespace platform
