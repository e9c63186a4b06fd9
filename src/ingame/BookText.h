#pragma once
// The text of a book as the book window edits it: the page records, the spread on view and the
// caret, and what each key does to them. Typed text wraps at the line's width from line to line
// and from page to page; Enter pushes lines on down the book; Backspace joins lines and pages.
// Text that runs off the book's last page is lost.
//
// A writable book keeps a record for every page, made when the page first gets text; a
// read-only book keeps two, for the pages on view.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "ingame/TextMeasure.h"
#include "net/BuildLimits.h"

constexpr int32_t kBookPageLines = kMaxBookPageLines;
// The pixels that a page's text takes across and down.
constexpr int32_t kBookWrapWidth = 156;
constexpr int32_t kBookPageHeight = 178;

struct BookPage {
    uint16_t lineCount = 0;
    // One line more than a page keeps: the line that Enter pushes on to the next page.
    char lines[kBookPageLines + 1][kBookLineLength + 1] = {};
    uint32_t changed = 0;
};

// What the window does around a turn of the spread: it sends the pages changed so far before,
// and shows the pages after.
class BookTurns {
public:
    virtual void SpreadTurning() = 0;
    virtual void SpreadTurned() = 0;

protected:
    ~BookTurns() = default;
};

class BookText {
public:
    enum Side : int32_t { kLeft = 0, kRight = 1 };
    struct Caret {
        int32_t side = kRight;
        int32_t line = 0;
        int32_t column = 0;
    };

    // lineHeight: the height of a line of text; the page holds as many as fit in its height,
    // at most 20.
    BookText(const TextMeasure& measure, int32_t lineHeight, uint16_t pageCount, bool writable);

    void SetTurns(BookTurns* turns) { turns_ = turns; }

    uint16_t PageCount() const { return pageCount_; }
    bool Writable() const { return writable_; }
    int32_t LinesPerPage() const { return linesPerPage_; }
    uint16_t Spread() const { return spread_; }
    // The spread on view becomes spread (even), with the turns told before and after.
    void TurnTo(uint16_t spread);

    // The record of a page number: page n of a writable book (1..count), or the buffer of the
    // page on view of a read-only one; null for any other page. A writable page's record is
    // made here when it has none.
    BookPage* Record(uint16_t page);
    // The page's record when it has one; null also for a page not yet filled.
    const BookPage* Find(uint16_t page) const;
    // The page number on a side of the spread, or 0 when that side shows no page.
    uint16_t PageOn(int32_t side) const;
    // A read-only book's two buffers, emptied for the next pages.
    void EmptyBuffers();

    // The server's text of a page: count lines (at most 20 are kept), the others emptied. False,
    // and nothing kept, for a page outside the book's records.
    bool FillPage(uint16_t page, int32_t count, const char (*lines)[kBookLineLength + 1]);

    // Calls send(page) for each writable page that changed since it was last sent, in order,
    // and clears its flag.
    template <class Send>
    void TakeChangedPages(Send send) {
        // Counted wider than a page number, so that a book of 65535 pages ends the loop.
        for (uint32_t p = 1; p <= pageCount_ && writable_; ++p) {
            BookPage* page = pages_[p - 1].get();
            if (page && page->changed) {
                send(static_cast<uint16_t>(p));
                page->changed = 0;
            }
        }
    }

    Caret caret;
    // The caret on a side at the line under a row and the character under a pixel (both from
    // the text area's top-left corner); false when that side shows no page.
    bool PlaceCaret(int32_t side, int32_t row, int32_t pixel);
    // A key of a writable book: a typed character, Enter, Backspace or a navigation key.
    void OnKey(int32_t code);

private:
    BookPage* CaretPage() { return Record(PageOn(caret.side)); }
    int32_t LineLength(uint16_t page, int32_t line) const;
    bool Fits(int32_t lines) const { return lines <= linesPerPage_; }
    // The caret goes to the page after (or before) the one it is on, turning the spread when
    // that page lies on the next (or previous) one; false when there is no such page.
    bool CaretToNextPage();
    bool CaretToPreviousPage();

    void Insert(uint8_t character);
    void Enter();
    void Backspace();
    void MoveKey(int32_t code);
    // Puts text in the line and breaks it where it wraps: the tail goes in front of the next
    // line, or the next page's first line, and on until it fits. The caret follows moved text.
    void WrapFrom(uint16_t page, int32_t line, std::string text);
    // The page's last line goes on to the next page while a page holds too many.
    void PushLastLines(uint16_t page);
    // Removes a line; a full page takes the next page's first line up, and so on.
    void DeleteLines(uint16_t page, int32_t line);
    // The previous line (of this page or the last of the page before) takes the line's text, and
    // the text breaks again where it wraps.
    void JoinLines(uint16_t intoPage, int32_t intoLine, uint16_t page, int32_t line);
    // A page left with one empty line has none.
    void DropEmptyPage(uint16_t page);

    const TextMeasure& measure_;
    int32_t lineHeight_;
    int32_t linesPerPage_;
    uint16_t pageCount_;
    bool writable_;
    uint16_t spread_ = 0;
    BookTurns* turns_ = nullptr;
    std::vector<std::unique_ptr<BookPage>> pages_;
};
