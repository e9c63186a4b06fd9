#pragma once
// Text operations of the name check, the profanity filter and the name lists.
#include <cstdint>

// The offset of the first occurrence of pattern in text, upper and lower case alike, or -1;
// an empty pattern is found at 0. Its tables are kept between calls: one caller at a time.
int32_t FindTextNoCase(const char* pattern, const char* text);

// The part of s before its first "(" without the blank in front of it ("Heal (In Mani)" gives
// "Heal"); s whole when it holds no "(". Null or empty gives "". The result lives in a buffer
// that the next call overwrites; it holds at most kStripParenLength characters.
constexpr int32_t kStripParenLength = 255;
const char* StripParenSuffix(const char* s);
