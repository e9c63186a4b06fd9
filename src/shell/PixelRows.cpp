#include "shell/PixelRows.h"

#include <cstddef>
#include <cstring>

namespace {

// Two pixels in one word; bit 15 of the low pixel is masked off so that it cannot spill into
// the high pixel's blue.
inline uint32_t ConvertPair(uint32_t pair) {
    return (pair & 0x7FE07FE0u) << 1 | (pair & 0x001F001Fu);
}

}  // namespace

void ConvertRow555To565(uint16_t* destination, const uint16_t* source, int32_t count) {
    // Whole blocks of a fixed number of words first: the compiler turns those into vector code.
    constexpr int32_t kBlockWords = 8;
    int32_t i = 0;
    for (; i + 2 * kBlockWords <= count; i += 2 * kBlockWords) {
        uint32_t words[kBlockWords];
        std::memcpy(words, source + i, sizeof words);
        for (uint32_t& word : words) word = ConvertPair(word);
        std::memcpy(destination + i, words, sizeof words);
    }
    for (; i + 1 < count; i += 2) {
        uint32_t word;
        std::memcpy(&word, source + i, sizeof word);
        word = ConvertPair(word);
        std::memcpy(destination + i, &word, sizeof word);
    }
    if (i < count) destination[i] = static_cast<uint16_t>(ConvertPair(source[i]));
}

void CopyRow16(uint16_t* destination, const uint16_t* source, int32_t count) {
    if (count > 0)
        std::memmove(destination, source, static_cast<std::size_t>(count) * sizeof *source);
}
