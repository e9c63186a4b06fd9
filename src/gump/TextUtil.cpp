#include "gump/TextUtil.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

// Characters index the tables as unsigned bytes, so codes past 127 are never negative.
uint8_t Lower(char c) {
    uint8_t u = static_cast<uint8_t>(c);
    return u >= 'A' && u <= 'Z' ? static_cast<uint8_t>(u + ('a' - 'A')) : u;
}

// The Boyer-Moore tables, grown as longer patterns come and then kept.
int32_t s_badCharacter[256];
std::vector<int32_t> s_goodSuffix;
std::vector<int32_t> s_border;

void BuildTables(const char* pattern, int32_t m) {
    std::fill(std::begin(s_badCharacter), std::end(s_badCharacter), -1);
    for (int32_t i = 0; i < m; ++i) s_badCharacter[Lower(pattern[i])] = i;

    s_goodSuffix.assign(m + 1, 0);
    s_border.assign(m + 1, 0);
    // Where a suffix of the pattern occurs again further left (the strong good-suffix rule).
    int32_t i = m, j = m + 1;
    s_border[i] = j;
    while (i > 0) {
        while (j <= m && Lower(pattern[i - 1]) != Lower(pattern[j - 1])) {
            if (s_goodSuffix[j] == 0) s_goodSuffix[j] = j - i;
            j = s_border[j];
        }
        s_border[--i] = --j;
    }
    // Suffixes that occur only as a prefix of the pattern.
    j = s_border[0];
    for (i = 0; i <= m; ++i) {
        if (s_goodSuffix[i] == 0) s_goodSuffix[i] = j;
        if (i == j) j = s_border[j];
    }
}

char s_stripped[kStripParenLength + 1];

}  // namespace

int32_t FindTextNoCase(const char* pattern, const char* text) {
    if (!pattern || !text) return -1;
    int32_t m = static_cast<int32_t>(std::strlen(pattern));
    int32_t n = static_cast<int32_t>(std::strlen(text));
    if (m == 0) return 0;
    if (m > n) return -1;
    BuildTables(pattern, m);
    int32_t shift = 0;
    while (shift <= n - m) {
        int32_t j = m - 1;
        while (j >= 0 && Lower(pattern[j]) == Lower(text[shift + j])) --j;
        if (j < 0) return shift;
        int32_t bad = j - s_badCharacter[Lower(text[shift + j])];
        shift += std::max(s_goodSuffix[j + 1], bad);
    }
    return -1;
}

const char* StripParenSuffix(const char* s) {
    s_stripped[0] = '\0';
    if (!s) return s_stripped;
    const char* paren = std::strchr(s, '(');
    size_t length = paren ? static_cast<size_t>(paren - s) : std::strlen(s);
    // Only the blank before a "(" goes; a name without one is kept whole.
    if (paren && length > 0) --length;
    length = std::min<size_t>(length, kStripParenLength);
    std::memcpy(s_stripped, s, length);
    s_stripped[length] = '\0';
    return s_stripped;
}
