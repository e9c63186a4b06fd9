#pragma once
// The keyboard as a Windows program saw it: virtual-key codes, set-1 scan codes and the
// key-data word of a key message. macros.txt and the walker keep these numbers, so they must be
// the ones Windows gave (US layout).
#include <cstdint>

namespace platform {

struct KeyInfo {
    uint32_t virtualKey;  // as in a key-down message (VK_SHIFT, not VK_LSHIFT)
    uint32_t sideKey;     // the left/right code of a modifier (VK_LSHIFT ...), else virtualKey
    uint8_t scanCode;     // set-1 make code without the E0 prefix
    bool extended;        // the E0 prefix: bit 24 of the key data
};

// The key of a USB HID keyboard usage code (which is what SDL scancodes are). With Num Lock
// off the keypad digits and point give the navigation keys, as Windows does. False for a usage
// that no PC keyboard key has.
bool LookupKey(uint32_t usage, bool numLock, KeyInfo& out);

// The key-data word of a key message: repeat count 1 in bits 0-15, the scan code in 16-23,
// extended in 24, Alt held in 29 (the context code), the previous state in 30 (set for an
// auto-repeat and for every key up) and the transition in 31 (set for key up).
uint32_t MakeKeyData(uint8_t scanCode, bool extended, bool repeat, bool keyUp, bool altDown);

// The modifiers a Windows program saw held for a key press.
struct KeyModifiers {
    bool ctrl, shift, alt;
};

// The desktop reports AltGr as right Alt alone, where Windows reports Ctrl+Alt. A key pressed
// with right Alt alone that types a character of its own (typedUtf8, null when the press typed
// nothing; plainCharacter is the code point the key types unmodified) is therefore reported as
// Ctrl+Alt: its character reaches the text and no Alt macro runs for it. Any other press keeps
// the modifiers as held, right Alt counting as Alt.
KeyModifiers WindowsModifiers(bool ctrl, bool shift, bool leftAlt, bool rightAlt,
                              uint32_t plainCharacter, const char* typedUtf8);

}  // namespace platform
