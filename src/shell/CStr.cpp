/*
 * Keeps a private heap copy of a C string, reusing its buffer while the text and its terminator
 * fit.
 */
#include "shell/CStr.h"

#include <cstring>

#include "shell/CMemory.h"

CStr::CStr(const char* source) {
    Assign(source);
}

CStr::~CStr() {
    CMemory::Free(text, "text for CStr");
}

void CStr::Assign(const char* newText) {
    if (!newText) {
        if (text) text[0] = 0;
        length = 0;
        return;
    }
    int32_t newLength = static_cast<int32_t>(std::strlen(newText));
    // A 10-character text in a new string gets 64 + 10 = 74 bytes, so later texts of up to 73
    // characters need no allocation.
    if (newLength + 1 > capacity) {
        // The old buffer goes only after the copy: newText may point into it.
        char* buffer = static_cast<char*>(CMemory::Alloc(growStep + newLength, "text for CStr"));
        // The old text, length and capacity stay as they were.
        if (!buffer) return;
        std::memcpy(buffer, newText, newLength + 1);
        CMemory::Free(text, "text for CStr");
        text = buffer;
        capacity = growStep + newLength;
    } else {
        std::memmove(text, newText, newLength + 1);
    }
    length = newLength;
}
