/*
 * Pins down how CStr manages its buffer: when an assignment reallocates, what a null text does,
 * and whether a text may be assigned from its own buffer.
 */
#include <gtest/gtest.h>

#include <string>

#include "shell/CStr.h"

namespace {

TEST(CStr, GrowsByItsStepOnlyWhenTheTextNoLongerFits) {
    struct Case {
        int first, second;  // lengths assigned one after the other
        int capacity;
        bool sameBuffer;
    };
    // A text needs its length plus a terminator. 73 characters just fit in 74 bytes; 74 do not,
    // and the new capacity is the new length plus 64, so 80 gives 144. A shorter text keeps the
    // large buffer.
    const Case cases[] = {
        {10, 10, 74, true},   {10, 73, 74, true},  {10, 74, 138, false},
        {10, 80, 144, false}, {80, 10, 144, true},
    };
    for (const Case& c : cases) {
        CStr s(std::string(c.first, 'a').c_str());
        EXPECT_EQ(s.capacity, c.first + 64);
        char* before = s.GetText();
        std::string second(c.second, 'b');
        s.Assign(second.c_str());
        EXPECT_EQ(s.capacity, c.capacity) << c.first << " then " << c.second;
        EXPECT_EQ(s.GetText() == before, c.sameBuffer) << c.first << " then " << c.second;
        EXPECT_EQ(s.length, c.second);
        EXPECT_EQ(std::string(s.GetText()), second);
    }
}

TEST(CStr, EmptyAndNullTexts) {
    CStr never;
    EXPECT_EQ(never.GetText(), nullptr);
    EXPECT_EQ(never.growStep, 64);
    EXPECT_EQ(never.capacity, 0);
    never.Assign(nullptr);
    EXPECT_EQ(never.GetText(), nullptr);
    EXPECT_EQ(never.length, 0);

    CStr fromNull(nullptr);
    EXPECT_EQ(fromNull.GetText(), nullptr);

    CStr held("abc");
    char* buffer = held.GetText();
    held.Assign(nullptr);
    // Null empties a text that has a buffer but keeps the buffer, with its 3 + 64 bytes.
    EXPECT_EQ(held.GetText(), buffer);
    EXPECT_STREQ(held.GetText(), "");
    EXPECT_EQ(held.length, 0);
    EXPECT_EQ(held.capacity, 67);
}

TEST(CStr, AssignsFromItsOwnText) {
    CStr s("hello world");
    s.Assign(s.GetText());
    EXPECT_STREQ(s.GetText(), "hello world");
    // Source and target overlap here, so the copy must cope with moving text down within one
    // buffer.
    s.Assign(s.GetText() + 6);
    EXPECT_STREQ(s.GetText(), "world");
    EXPECT_EQ(s.length, 5);
}

}  // namespace
