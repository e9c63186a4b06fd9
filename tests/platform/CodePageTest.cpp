#include <gtest/gtest.h>

#include <string>

#include "platform/CodePage.h"

namespace {

struct Case {
    const char* utf8;
    std::string cp1252;
};

TEST(Utf8ToWindows1252, MapsEveryCharacterThatHasAByte) {
    const Case cases[] = {
        {"abc", "abc"},
        {"\xC2\xA0", "\xA0"},  // no-break space
        {"é", "\xE9"},
        {"ÿ", "\xFF"},
        // The block that differs from Latin-1.
        {"€", "\x80"},
        {"‚", "\x82"},
        {"ƒ", "\x83"},
        {"„", "\x84"},
        {"…", "\x85"},
        {"†", "\x86"},
        {"‡", "\x87"},
        {"ˆ", "\x88"},
        {"‰", "\x89"},
        {"Š", "\x8A"},
        {"‹", "\x8B"},
        {"Œ", "\x8C"},
        {"Ž", "\x8E"},
        {"‘", "\x91"},
        {"’", "\x92"},
        {"“", "\x93"},
        {"”", "\x94"},
        {"•", "\x95"},
        {"–", "\x96"},
        {"—", "\x97"},
        {"˜", "\x98"},
        {"™", "\x99"},
        {"š", "\x9A"},
        {"›", "\x9B"},
        {"œ", "\x9C"},
        {"ž", "\x9E"},
        {"Ÿ", "\x9F"},
        // The unassigned bytes stand for the control characters of their number.
        {"\xC2\x81", "\x81"},
        {"\xC2\x8D", "\x8D"},
        {"\xC2\x8F", "\x8F"},
        {"\xC2\x90", "\x90"},
        {"\xC2\x9D", "\x9D"},
    };
    for (const Case& c : cases) EXPECT_EQ(platform::Utf8ToWindows1252(c.utf8), c.cp1252) << c.utf8;
}

TEST(Utf8ToWindows1252, DropsCharactersWithoutAByte) {
    const Case cases[] = {
        {"a中b", "ab"},
        {"x\xF0\x9F\x98\x80y", "xy"},      // an emoji
        {"\xC2\x80\xC2\x82\xC2\x9F", ""},  // control characters whose bytes are taken
        {"Łódź", "\xF3\x64"},
    };
    for (const Case& c : cases) EXPECT_EQ(platform::Utf8ToWindows1252(c.utf8), c.cp1252) << c.utf8;
}

TEST(Utf8ToWindows1252, DropsMalformedSequences) {
    const Case cases[] = {
        {"a\x80"
         "b",
         "ab"},                    // continuation without a lead
        {"a\xC3", "a"},            // cut off at the end
        {"\xE2\x82", ""},          // cut off three-byte sequence
        {"\xC3(", "("},            // lead followed by a plain character
        {"\xC0\xAF", ""},          // overlong '/'
        {"\xE0\x80\xAF", ""},      // overlong '/' in three bytes
        {"\xED\xA0\x80", ""},      // surrogate half
        {"\xF4\x90\x80\x80", ""},  // past U+10FFFF
        {"\xFF\xFE"
         "z",
         "z"},
    };
    for (const Case& c : cases) EXPECT_EQ(platform::Utf8ToWindows1252(c.utf8), c.cp1252) << c.utf8;
}

TEST(Utf8ToWindows1252, NeverReadsPastTheInput) {
    // The byte after the view would complete the sequence.
    const char bytes[] = "\xC3\xA9";
    EXPECT_EQ(platform::Utf8ToWindows1252(std::string_view(bytes, 1)), "");
}

TEST(Utf8ToWindows1252, StopsAtTheEndOfTheOutput) {
    char out[4] = {'-', '-', '-', '-'};
    EXPECT_EQ(platform::Utf8ToWindows1252("héllo", out, 3), 3u);
    EXPECT_EQ(std::string(out, 4), "h\xE9l-");
}

TEST(Windows1252ToUtf8, GivesTheCharacterOfEachByte) {
    const Case cases[] = {
        {"A", "A"},    {"é", "\xE9"}, {"\xC2\xA0", "\xA0"}, {"ÿ", "\xFF"},        {"€", "\x80"},
        {"ƒ", "\x83"}, {"™", "\x99"}, {"Ÿ", "\x9F"},        {"\xC2\x81", "\x81"},
    };
    for (const Case& c : cases) EXPECT_EQ(platform::Windows1252ToUtf8(c.cp1252), c.utf8);
}

TEST(Windows1252ToUtf8, EveryByteComesBack) {
    for (int b = 0; b < 256; ++b) {
        std::string one(1, static_cast<char>(b));
        EXPECT_EQ(platform::Utf8ToWindows1252(platform::Windows1252ToUtf8(one)), one) << b;
    }
}

}  // namespace
