/*
 * Checks a list of texts that wait under the serial they belong to. Append adds a record, Age
 * makes all waiting records older and drops those past their limit, and TakeFor hands the records
 * of one serial to a callback and removes them. Count shows after each stage what is still
 * waiting.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "world/PendingTexts.h"

namespace {

TEST(PendingTextsTest, ARecordLastsFourAgingsAndGoesAtTheFifth) {
    PendingTexts texts;
    texts.Append(7, "first", 1, 3, 100, 5000);
    texts.Age();
    texts.Append(7, "second", 1, 3, 200, 5000);
    for (int i = 0; i < 3; ++i) texts.Age();
    EXPECT_EQ(texts.Count(), 2);  // aged 4 and 3 times
    // The ages become 5 and 4, so the survivor also proves that a fourth aging does not drop a
    // record.
    texts.Age();
    EXPECT_EQ(texts.Count(), 1);  // the first is past four agings
    std::vector<std::string> left;
    texts.TakeFor(7, [&](const PendingText& r) { left.push_back(r.text.GetText()); });
    EXPECT_EQ(left, std::vector<std::string>{"second"});
    EXPECT_EQ(texts.Count(), 0);
}

TEST(PendingTextsTest, TakesTheRecordsOfOneSerialNewestFirstWithTheirBarkTimes) {
    PendingTexts texts;
    texts.Append(5, "a", 10, 3, 100, 7000);
    texts.Append(6, "other", 11, 3, 150, 7000);
    texts.Append(5, "b", 12, 1, 200, 8000);
    struct Seen {
        std::string text;
        uint16_t hue, font;
        uint32_t tick, lifetime;
    };
    std::vector<Seen> seen;
    // The values are copied inside the callback because the records have left the list once
    // TakeFor returns.
    texts.TakeFor(5, [&](const PendingText& r) {
        seen.push_back({r.text.GetText(), r.hue, r.font, r.creationTick, r.lifetime});
    });
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].text, "b");
    EXPECT_EQ(seen[0].hue, 12);
    EXPECT_EQ(seen[0].font, 1);
    EXPECT_EQ(seen[0].tick, 200u);
    EXPECT_EQ(seen[0].lifetime, 8000u);
    EXPECT_EQ(seen[1].text, "a");
    EXPECT_EQ(texts.Count(), 1);  // the other serial's text stays
    texts.TakeFor(6, [&](const PendingText&) {});
    EXPECT_EQ(texts.Count(), 0);
    // Nothing is left for this serial, so the callback must not run.
    texts.TakeFor(6, [&](const PendingText&) { ADD_FAILURE(); });
}

}  // namespace
