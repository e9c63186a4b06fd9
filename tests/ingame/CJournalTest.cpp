/*
 * Exercises the journal as a capped, doubly linked list that owns its text, and as the place where
 * bark lines get their prefix. SetNextLine stores a kind and a speaker name, and the following
 * AddBarkLine uses them up. Each test builds its own CJournal, so no lines carry over.
 */
#include "ingame/CJournal.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::string Text(const JournalEntry* entry) {
    return entry ? entry->text : "<none>";
}

TEST(CJournalTest, TheHundredAndFirstLineDropsTheOldest) {
    CJournal journal;
    // The number serves as both text and hue, so an entry can be identified by either: after 101
    // appends "1" is gone and "2" is the head.
    for (int i = 1; i <= 101; ++i) journal.Append(std::to_string(i).c_str(), i);
    EXPECT_EQ(journal.count, 100);
    EXPECT_EQ(Text(journal.head), "2");
    EXPECT_EQ(journal.head->previous, nullptr);
    EXPECT_EQ(Text(journal.tail), "101");
    EXPECT_EQ(journal.tail->hue, 101u);
    // The links still join head and tail both ways.
    int forward = 0;
    // Trails the walk by one entry, so each back link is compared with the entry just visited.
    const JournalEntry* last = nullptr;
    for (const JournalEntry* e = journal.head; e; e = e->next) {
        EXPECT_EQ(e->previous, last);
        last = e;
        ++forward;
    }
    EXPECT_EQ(forward, 100);
    EXPECT_EQ(last, journal.tail);
}

TEST(CJournalTest, TheLineIsACopyOfTheText) {
    CJournal journal;
    char text[] = "hello";
    journal.Append(text, 5);
    text[0] = 'j';
    EXPECT_EQ(Text(journal.tail), "hello");
}

TEST(CJournalTest, BarkLinesAreComposedByTheNextLineKindWhichThenReturnsToPlain) {
    struct Case {
        JournalLineKind kind;
        const char* name;
        const char* expected;
    };
    const Case cases[] = {
        {kJournalPlain, "Ardo", "hail"},
        {kJournalSpeaker, "Ardo", "Ardo: hail"},
        {kJournalSeen, "Ardo", "You see: hail"},
    };
    for (const Case& c : cases) {
        CJournal journal;
        journal.SetNextLine(c.kind, c.name);
        journal.AddBarkLine("hail", 0x8021);
        EXPECT_EQ(Text(journal.tail), c.expected) << int(c.kind);
        EXPECT_EQ(journal.nextLineKind, kJournalPlain);
        EXPECT_STREQ(journal.speakerName, "");
        // No SetNextLine comes before this second line, so a kind that outlived its line would
        // show as a prefix.
        journal.AddBarkLine("again", 0);
        EXPECT_EQ(Text(journal.tail), "again");
    }
}

TEST(CJournalTest, ALongSpeakerNameIsCutToThirtyCharacters) {
    CJournal journal;
    const std::string longName(80, 'n');
    journal.SetNextLine(kJournalSpeaker, longName.c_str());
    journal.AddBarkLine("x", 0);
    EXPECT_EQ(Text(journal.tail), std::string(30, 'n') + ": x");
}

}  // namespace
