/*
 * Keeps a bounded, doubly linked list of text lines and tells open journal windows about changes
 * to it. Bark text comes in through AddBarkLine, which puts a prefix chosen beforehand by
 * SetNextLine in front of it; the line then passes through AddJoined to AppendJoined, where the
 * oldest entry is dropped when the list is full. Windows hear of a drop before the entry is freed,
 * and of a new line after it is linked.
 */
#include "ingame/CJournal.h"

#include <cstring>

#include "gump/CGumpManager.h"
#include "ingame/CTextGump.h"

CJournal g_Journal;

namespace {

// Every open journal window.
template <class Visit>
void ForEachTextGump(Visit visit) {
    if (!g_GumpManager.Exists()) return;
    for (CGump* gump = g_GumpManager->head; gump; gump = gump->next)
        if (gump->IsTextGump()) visit(*static_cast<CTextGump*>(gump));
}

void FreeEntry(JournalEntry* entry) {
    delete[] entry->text;
    delete entry;
}

}  // namespace

CJournal::~CJournal() {
    Clear();
}

void CJournal::Clear() {
    while (head) {
        JournalEntry* next = head->next;
        FreeEntry(head);
        head = next;
    }
    tail = nullptr;
    count = 0;
}

void CJournal::AddLine(const char* text, uint32_t hue, int32_t /*flag*/) {
    AddJoined("", "", text, hue);
}

void CJournal::Append(const char* text, uint32_t hue) {
    AppendJoined("", "", text, hue);
}

void CJournal::SetNextLine(JournalLineKind kind, const char* name) {
    nextLineKind = kind;
    // strncpy writes no terminator when it cuts a name, so the last byte is set separately.
    std::strncpy(speakerName, name ? name : "", kSpeakerNameSize - 1);
    speakerName[kSpeakerNameSize - 1] = 0;
}

void CJournal::AddBarkLine(const char* text, uint32_t hue) {
    if (nextLineKind == kJournalSpeaker)
        AddJoined(speakerName, ": ", text, hue);
    else if (nextLineKind == kJournalSeen)
        AddJoined("You see: ", "", text, hue);
    else
        AddJoined("", "", text, hue);
    // The kind and name serve one bark only; left in place, they would prefix the next unrelated
    // line too.
    nextLineKind = kJournalPlain;
    speakerName[0] = 0;
}

void CJournal::AddJoined(const char* first, const char* second, const char* text, uint32_t hue) {
    AppendJoined(first, second, text, hue);
    ForEachTextGump([](CTextGump& window) { window.OnJournalLine(); });
}

void CJournal::AppendJoined(const char* first, const char* second, const char* text, uint32_t hue) {
    if (count >= kMaxEntries && head) {
        JournalEntry* oldest = head;
        // The windows are told while the entry is still linked and allocated, so one that points
        // at it can still step to its successor.
        ForEachTextGump([oldest](CTextGump& window) { window.OnOldestDropped(oldest); });
        head = oldest->next;
        if (head)
            head->previous = nullptr;
        else
            tail = nullptr;
        FreeEntry(oldest);
        --count;
    }
    // Null text is stored as an empty string, so a null still produces a line.
    if (!text) text = "";
    const size_t firstLength = std::strlen(first), secondLength = std::strlen(second);
    const size_t textLength = std::strlen(text);
    auto* entry = new JournalEntry;
    entry->text = new char[firstLength + secondLength + textLength + 1];
    std::memcpy(entry->text, first, firstLength);
    std::memcpy(entry->text + firstLength, second, secondLength);
    // The extra byte copies the text's terminator, which ends the joined string.
    std::memcpy(entry->text + firstLength + secondLength, text, textLength + 1);
    entry->hue = hue;
    entry->previous = tail;
    if (tail)
        tail->next = entry;
    else
        head = entry;
    tail = entry;
    ++count;
}
