#include "platform/CodePage.h"

#include <cstdint>

namespace platform {

namespace {

// The characters of bytes 0x80-0x9F; the unassigned bytes keep their own number.
constexpr char16_t kHighControls[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 80-87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  // 88-8F
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90-97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,  // 98-9F
};

// The Windows-1252 byte of a code point; -1 when there is none.
int ByteOf(uint32_t cp) {
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) return static_cast<int>(cp);
    for (int i = 0; i < 32; ++i)
        if (kHighControls[i] == cp) return 0x80 + i;
    return -1;
}

// Decodes one UTF-8 sequence at text[i]; returns its length in bytes (at least 1) and sets cp,
// or sets cp to -1 for a malformed sequence (then only its first byte is consumed).
size_t Decode(std::string_view text, size_t i, int32_t& cp) {
    const auto byte = [&](size_t k) { return static_cast<uint8_t>(text[k]); };
    uint8_t lead = byte(i);
    cp = -1;
    if (lead < 0x80) {
        cp = lead;
        return 1;
    }
    size_t length;
    uint32_t value, minimum;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2, value = lead & 0x1F, minimum = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3, value = lead & 0x0F, minimum = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4, value = lead & 0x07, minimum = 0x10000;
    } else {
        return 1;
    }
    if (text.size() - i < length) return 1;
    for (size_t k = 1; k < length; ++k) {
        uint8_t c = byte(i + k);
        if ((c & 0xC0) != 0x80) return 1;
        value = value << 6 | (c & 0x3F);
    }
    if (value < minimum || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) return 1;
    cp = static_cast<int32_t>(value);
    return length;
}

void AppendUtf8(std::string& out, uint32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | cp >> 6);
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | cp >> 12);
        out += static_cast<char>(0x80 | (cp >> 6 & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

}  // namespace

size_t Utf8ToWindows1252(std::string_view utf8, char* out, size_t outSize) {
    size_t written = 0;
    for (size_t i = 0; i < utf8.size();) {
        int32_t cp;
        i += Decode(utf8, i, cp);
        if (cp < 0) continue;
        int b = ByteOf(static_cast<uint32_t>(cp));
        if (b < 0) continue;
        if (written == outSize) break;
        out[written++] = static_cast<char>(b);
    }
    return written;
}

std::string Utf8ToWindows1252(std::string_view utf8) {
    // Never longer than the input: every kept character takes at least one input byte.
    std::string out(utf8.size(), '\0');
    out.resize(Utf8ToWindows1252(utf8, out.data(), out.size()));
    return out;
}

std::string Windows1252ToUtf8(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        auto b = static_cast<uint8_t>(c);
        AppendUtf8(out, b >= 0x80 && b < 0xA0 ? kHighControls[b - 0x80] : b);
    }
    return out;
}

}  // namespace platform
