#pragma once
// The journal: the last 100 text lines the program showed as barks (speech, labels, system
// lines), oldest first. Open journal windows follow it as lines arrive.
#include <cstdint>

// One line; the text is the entry's own copy.
struct JournalEntry {
    char* text = nullptr;
    uint32_t hue = 0;  // the low 16 bits of the bark's colour
    JournalEntry* next = nullptr;
    JournalEntry* previous = nullptr;
};

// How the next bark's journal line is composed.
enum JournalLineKind : uint8_t {
    kJournalPlain = 1,    // the text alone
    kJournalSpeaker = 2,  // the speaker name, ": " and the text
    kJournalSeen = 3,     // "You see: " and the text
};

class CJournal {
public:
    static constexpr int32_t kMaxEntries = 100;
    static constexpr int32_t kSpeakerNameSize = 31;

    CJournal() = default;
    ~CJournal();
    CJournal(const CJournal&) = delete;
    CJournal& operator=(const CJournal&) = delete;

    // Appends the line and brings every open journal window up to date: a window that follows
    // scrolls to the end, every one sets its thumb and redraws. The flag is not used.
    void AddLine(const char* text, uint32_t hue, int32_t flag);
    // The list operation alone: at 100 entries the oldest goes first (windows that showed it
    // from their top start at the next one).
    void Append(const char* text, uint32_t hue);

    // Called by the speech and label handlers just before they make a bark. The name is cut to
    // 30 characters.
    void SetNextLine(JournalLineKind kind, const char* name);
    // Called by the bark constructor: composes the journal line from the next-line kind and the
    // speaker name, adds it with AddLine and returns the kind to plain with an empty name.
    void AddBarkLine(const char* text, uint32_t hue);

    JournalEntry* head = nullptr;  // oldest
    JournalEntry* tail = nullptr;  // newest
    int32_t count = 0;
    uint8_t nextLineKind = kJournalPlain;
    char speakerName[kSpeakerNameSize] = {};

private:
    // Appends first, second and text joined into one new entry.
    void AppendJoined(const char* first, const char* second, const char* text, uint32_t hue);
    void AddJoined(const char* first, const char* second, const char* text, uint32_t hue);
};

extern CJournal g_Journal;
