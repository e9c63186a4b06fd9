#pragma once
// The player's two word lists (players to ignore, obscene words to mask) live in the
// application object; these are the services that read them.
#include <cstdint>

// The obscene words a first start writes to obscene.lst; a name holding one as a whole word
// is refused.
inline constexpr int32_t kDefaultObsceneWordCount = 23;
extern const char* const kDefaultObsceneWords[kDefaultObsceneWordCount];

// Whether the serial is one of the ignored players'.
bool IsIgnored(uint32_t serial);

// Masks, in place, every obscene word of the text: each character of an occurrence becomes
// the character of "!@#$%&*" at (its byte value mod 7). Run on copies meant for the screen.
void FilterProfanity(char* text);
