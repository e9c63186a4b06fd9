#include <gtest/gtest.h>

#include <string>

#include "gump/TextUtil.h"

namespace {

TEST(FindTextNoCase, FindsTheFirstOccurrenceInAnyCase) {
    struct Case {
        const char* pattern;
        const char* text;
        int32_t offset;
    };
    const Case cases[] = {
        {"abc", "xxABCxx", 2},
        {"ABC", "abcabc", 0},    // the first of two
        {"abab", "abaabab", 3},  // a false start that the good-suffix shift skips
        {"cab", "abcaabcab", 6},
        {"aab", "aaaab", 2},
        {"abd", "xxABCxx", -1},
        {"abcdefgh", "abc", -1},  // longer than the text
        {"", "anything", 0},
        {"", "", 0},
        {"a", "", -1},
        {"\xE9t\xE9", "x\xE9T\xE9", 1},  // codes past 127 index the tables as bytes
        {"\xFF", "ab\xFF", 2},
        {"\xC9", "\xE9", -1},  // only A to Z have another case
    };
    for (const Case& c : cases)
        EXPECT_EQ(FindTextNoCase(c.pattern, c.text), c.offset) << c.pattern << " in " << c.text;
}

TEST(FindTextNoCase, NullIsNotFound) {
    EXPECT_EQ(FindTextNoCase(nullptr, "abc"), -1);
    EXPECT_EQ(FindTextNoCase("a", nullptr), -1);
}

TEST(StripParenSuffix, KeepsTheNameBeforeTheWords) {
    struct Case {
        const char* in;
        const char* out;
    };
    const Case cases[] = {
        {"Greater Heal (In Vas Mani)", "Greater Heal"},
        {"Heal", "Heal"},  // no "(": the text stays whole
        {"(In Mani)", ""},
        {"Heal(x)", "Hea"},  // the character before the "(" goes, blank or not
        {"", ""},
    };
    for (const Case& c : cases) EXPECT_STREQ(StripParenSuffix(c.in), c.out) << c.in;
    EXPECT_STREQ(StripParenSuffix(nullptr), "");
}

TEST(StripParenSuffix, ALongNameIsCutToTheBuffer) {
    std::string name(400, 'n');
    std::string result = StripParenSuffix(name.c_str());
    EXPECT_EQ(result, std::string(kStripParenLength, 'n'));
}

}  // namespace
