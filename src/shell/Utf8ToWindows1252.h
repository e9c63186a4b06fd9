#pragma once
// Typed text arrives as UTF-8; the game's texts, fonts and wire use Windows-1252.
#include <cstddef>

// Converts zero-terminated UTF-8 into at most outSize Windows-1252 bytes and returns how many
// were written. Characters without a Windows-1252 form and malformed bytes are dropped.
size_t Utf8ToWindows1252(const char* utf8, unsigned char* out, size_t outSize);
