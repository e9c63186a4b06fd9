/*
 * Applies the server's book messages to book windows. A header message opens a window for the
 * book, or just sets title and author when one is open. A page message fills the open window and
 * is dropped when there is none, so the header has to come first. OpenBook links the two by
 * searching the gump list for the book as owner.
 */
#include "net/BookHandlers.h"

#include "gump/CGumpManager.h"
#include "ingame/CBookGump.h"
#include "net/MsgTexts.h"
#include "world/CItem.h"
#include "world/CWorld.h"

namespace {

// The title field starts at byte 8, so the author field follows at 8 + 60 = 68, the offset used
// below.
constexpr uint32_t kTitleField = 60;
constexpr uint32_t kAuthorField = 30;

// The open book window of the object (not a spellbook), or null.
CBookGump* OpenBook(const CRenderObj* book) {
    // FindBook's result may come in unchecked. Without this test a null book would match a book
    // gump that has no owner.
    if (!book || !g_GumpManager.Exists()) return nullptr;
    for (CGump* g = g_GumpManager->head; g; g = g->next)
        if (g->owner == book && g->IsBookGump() && !g->IsSpellbookGump())
            return static_cast<CBookGump*>(g);
    return nullptr;
}

CItem* FindBook(uint32_t serial) {
    return g_World.Exists() ? g_World->FindObject(serial) : nullptr;
}

}  // namespace

void OnMsgBookHeader(MsgReader& msg) {
    uint32_t serial;
    uint8_t writable;
    uint16_t pageCount;
    char title[kTitleField];
    char author[kAuthorField];
    if (!msg.U32(1, serial) || !msg.U8(5, writable) || !msg.U16(6, pageCount) ||
        !msg.Text(8, kTitleField, title, sizeof title) ||
        !msg.Text(68, kAuthorField, author, sizeof author))
        return;
    CItem* book = FindBook(serial);
    if (!book) return;
    if (CBookGump* open = OpenBook(book)) {
        // The page count and the writable flag of the message are not applied to a window already
        // open.
        open->SetHeader(title, author);
        return;
    }
    (new CBookGump(0, 0, kBookArt, book, title, author, pageCount, writable != 0))
        ->AddToParent(nullptr);
}

void OnMsgBookPage(MsgReader& msg) {
    uint32_t serial;
    uint16_t records;
    if (!msg.U32(3, serial) || !msg.U16(7, records)) return;
    CBookGump* open = OpenBook(FindBook(serial));
    if (!open) return;
    uint32_t offset = 9;
    char lines[kBookPageLines][kBookLineLength + 1];
    for (uint16_t r = 0; r < records; ++r) {
        uint16_t page, count;
        // Each record is a 4-byte head and then its texts. A record cut short ends the whole
        // message, but the pages filled before it stay filled.
        if (!msg.U16(offset, page) || !msg.U16(offset + 2, count)) return;
        offset += 4;
        for (uint32_t i = 0; i < count; ++i) {
            // Past the twentieth line the texts are read only to be stepped over.
            char skipped[1];
            const bool kept = i < kBookPageLines;
            if (!ReadZText(msg, offset, kept ? lines[i] : skipped,
                           kept ? kBookLineLength + 1 : sizeof skipped))
                return;
        }
        open->FillPage(page, count, lines);
    }
}
