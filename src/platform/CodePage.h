#pragma once
// The game's 8-bit code page is Windows-1252; the desktop speaks UTF-8.
#include <cstddef>
#include <string>
#include <string_view>

namespace platform {

// Converts UTF-8 into at most outSize bytes of Windows-1252 and returns how many were written
// (no terminator is added). Characters that Windows-1252 has no byte for, and malformed
// sequences, are dropped; a character that would not fit ends the conversion.
size_t Utf8ToWindows1252(std::string_view utf8, char* out, size_t outSize);
std::string Utf8ToWindows1252(std::string_view utf8);

// Converts Windows-1252 into UTF-8. The five bytes that Windows-1252 leaves unassigned stand
// for the control characters of the same number, as Windows takes them.
std::string Windows1252ToUtf8(std::string_view text);

}  // namespace platform
