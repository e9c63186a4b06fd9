#include "shell/Utf8ToWindows1252.h"

#include <cstdint>

namespace {

// The characters of 0x80 to 0x9F; 0 where the code page leaves the byte undefined.
constexpr uint16_t kHighControls[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
};

// The byte of a code point, or -1 when the code page has none.
int ByteOf(uint32_t codePoint) {
    if (codePoint < 0x80 || (codePoint >= 0xA0 && codePoint <= 0xFF))
        return static_cast<int>(codePoint);
    for (int i = 0; i < 32; ++i)
        if (kHighControls[i] != 0 && kHighControls[i] == codePoint) return 0x80 + i;
    return -1;
}

// Decodes one character at s; returns the bytes it took (at least 1) and sets codePoint, or
// sets it to 0xFFFFFFFF when the bytes are not well-formed UTF-8.
size_t Decode(const unsigned char* s, uint32_t& codePoint) {
    constexpr uint32_t kBad = 0xFFFFFFFF;
    const unsigned char lead = s[0];
    size_t length;
    uint32_t value, minimum;
    if (lead < 0x80) {
        codePoint = lead;
        return 1;
    } else if ((lead & 0xE0) == 0xC0) {
        length = 2, value = lead & 0x1F, minimum = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3, value = lead & 0x0F, minimum = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4, value = lead & 0x07, minimum = 0x10000;
    } else {
        codePoint = kBad;
        return 1;
    }
    for (size_t i = 1; i < length; ++i) {
        // A zero terminator is not a continuation byte, so this never reads past it.
        if ((s[i] & 0xC0) != 0x80) {
            codePoint = kBad;
            return i;
        }
        value = value << 6 | (s[i] & 0x3F);
    }
    bool wellFormed = value >= minimum && value <= 0x10FFFF && (value < 0xD800 || value > 0xDFFF);
    codePoint = wellFormed ? value : kBad;
    return length;
}

}  // namespace

size_t Utf8ToWindows1252(const char* utf8, unsigned char* out, size_t outSize) {
    const unsigned char* s = reinterpret_cast<const unsigned char*>(utf8);
    size_t written = 0;
    while (*s && written < outSize) {
        uint32_t codePoint;
        s += Decode(s, codePoint);
        int byte = codePoint == 0xFFFFFFFF ? -1 : ByteOf(codePoint);
        if (byte >= 0) out[written++] = static_cast<unsigned char>(byte);
    }
    return written;
}
