/*
 * Answers two questions from constant tables for a US keyboard: what a key is called, and which
 * virtual key a scan code stands for. The main table is indexed directly by scan code; a second,
 * searched one holds the names of keys with the E0 prefix. KeyNameText uses both,
 * VirtualKeyOfScanCode only the first.
 */
#include "platform/KeyNames.h"

#include <cstdio>

namespace platform {

namespace {

// The scan code is not stored: it is the row's position, so unused codes need an empty row to keep
// later keys in place.
struct ScanKey {
    uint8_t virtualKey;
    const char* name;
};

// Scan codes 0 to 88 as the keyboard sends them without the E0 prefix.
constexpr ScanKey kPlainKeys[] = {
    {0x00, ""},
    {0x1B, "Esc"},
    {'1', "1"},
    {'2', "2"},
    {'3', "3"},
    {'4', "4"},
    {'5', "5"},
    {'6', "6"},
    {'7', "7"},
    {'8', "8"},
    {'9', "9"},
    {'0', "0"},
    {0xBD, "-"},
    {0xBB, "="},
    {0x08, "Backspace"},
    {0x09, "Tab"},
    {'Q', "Q"},
    {'W', "W"},
    {'E', "E"},
    {'R', "R"},
    {'T', "T"},
    {'Y', "Y"},
    {'U', "U"},
    {'I', "I"},
    {'O', "O"},
    {'P', "P"},
    {0xDB, "["},
    {0xDD, "]"},
    {0x0D, "Enter"},
    {0x11, "Ctrl"},
    {'A', "A"},
    {'S', "S"},
    {'D', "D"},
    {'F', "F"},
    {'G', "G"},
    {'H', "H"},
    {'J', "J"},
    {'K', "K"},
    {'L', "L"},
    {0xBA, ";"},
    {0xDE, "'"},
    {0xC0, "`"},
    {0x10, "Shift"},
    {0xDC, "\\"},
    {'Z', "Z"},
    {'X', "X"},
    {'C', "C"},
    {'V', "V"},
    {'B', "B"},
    {'N', "N"},
    {'M', "M"},
    {0xBC, ","},
    {0xBE, "."},
    {0xBF, "/"},
    {0x10, "Right Shift"},
    {0x6A, "Num *"},
    {0x12, "Alt"},
    {0x20, "Space"},
    {0x14, "Caps Lock"},
    {0x70, "F1"},
    {0x71, "F2"},
    {0x72, "F3"},
    {0x73, "F4"},
    {0x74, "F5"},
    {0x75, "F6"},
    {0x76, "F7"},
    {0x77, "F8"},
    {0x78, "F9"},
    {0x79, "F10"},
    {0x13, "Pause"},
    {0x91, "Scroll Lock"},
    {0x24, "Num 7"},
    {0x26, "Num 8"},
    {0x21, "Num 9"},
    {0x6D, "Num -"},
    {0x25, "Num 4"},
    {0x0C, "Num 5"},
    {0x27, "Num 6"},
    {0x6B, "Num +"},
    {0x23, "Num 1"},
    {0x28, "Num 2"},
    {0x22, "Num 3"},
    {0x2D, "Num 0"},
    {0x2E, "Num Del"},
    {0x2C, "Sys Req"},
    {0x00, ""},
    {0xE2, "\\"},
    {0x7A, "F11"},
    {0x7B, "F12"},
};
// Catches a row lost or added, which would shift every key after it, but not two rows swapped.
static_assert(sizeof kPlainKeys / sizeof kPlainKeys[0] == 89);

// These codes are sparse, so each row carries its own.
struct ExtendedName {
    uint8_t scanCode;
    const char* name;
};

// The keys that send the E0 prefix and are named apart from their plain twins.
constexpr ExtendedName kExtendedNames[] = {
    {0x1C, "Num Enter"},    {0x1D, "Right Ctrl"},    {0x35, "Num /"},       {0x37, "Prnt Scrn"},
    {0x38, "Right Alt"},    {0x45, "Num Lock"},      {0x47, "Home"},        {0x48, "Up"},
    {0x49, "Page Up"},      {0x4B, "Left"},          {0x4D, "Right"},       {0x4F, "End"},
    {0x50, "Down"},         {0x51, "Page Down"},     {0x52, "Insert"},      {0x53, "Delete"},
    {0x5B, "Left Windows"}, {0x5C, "Right Windows"}, {0x5D, "Application"},
};

}  // namespace

int32_t KeyNameText(uint32_t keyData, char* out, size_t size) {
    if (!out || size == 0) return 0;
    const uint32_t scan = (keyData >> 16) & 0xFF;
    const bool extended = (keyData >> 24) & 1;
    const char* name = "";
    if (extended) {
        for (const ExtendedName& e : kExtendedNames)
            if (e.scanCode == scan) name = e.name;
    }
    // An extended key without a name of its own falls back to the plain key's name. Codes above 88
    // without an extended name stay empty.
    if (!*name && scan < sizeof kPlainKeys / sizeof kPlainKeys[0]) name = kPlainKeys[scan].name;
    int n = std::snprintf(out, size, "%s", name);
    // snprintf returns the full length even when it cuts the text. "Backspace" with size 5 stores
    // "Back" and returns 9, so the result is corrected to 4.
    return n < 0 ? 0 : (static_cast<size_t>(n) < size ? n : static_cast<int32_t>(size - 1));
}

// Scan code 0x47 gives 0x24 (Home), and both Shift keys give the generic 0x10.
uint32_t VirtualKeyOfScanCode(uint32_t scanCode) {
    if (scanCode >= sizeof kPlainKeys / sizeof kPlainKeys[0]) return 0;
    return kPlainKeys[scanCode].virtualKey;
}

}  // namespace platform
