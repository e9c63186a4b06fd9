#pragma once
// A small string on the heap that grows in steps and keeps its buffer when it shrinks.
#include <cstdint>

class CStr {
public:
    CStr() = default;
    explicit CStr(const char* text);
    ~CStr();
    CStr(const CStr&) = delete;
    CStr& operator=(const CStr&) = delete;

    // Null for a string that never held text.
    char* GetText() const { return text; }
    // A null text empties the string; a text inside this string's own buffer is safe.
    void Assign(const char* newText);

    char* text = nullptr;
    int32_t length = 0;
    int32_t growStep = 64;
    int32_t capacity = 0;
};
