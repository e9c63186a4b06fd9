#pragma once
// The keyboard's names and the scan-code mapping as a Windows program got them for a US
// layout: macros.txt names its keys this way, and keynames.txt lists these names by scan code.
#include <cstddef>
#include <cstdint>

namespace platform {

// The name of the key in a key-data word (scan code in bits 16-23, extended in bit 24) into
// out, cut to size - 1 characters; an empty name for a key that has none. Returns its length.
int32_t KeyNameText(uint32_t keyData, char* out, size_t size);

// The virtual-key code of a set-1 scan code without the E0 prefix (the keypad keys give the
// navigation keys, as with Num Lock off); 0 for a code that no key sends.
uint32_t VirtualKeyOfScanCode(uint32_t scanCode);

}  // namespace platform
