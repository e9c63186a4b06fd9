/*
 * Keeps a book's text as pages of fixed-size lines and edits it at a caret on one of the two pages
 * of a spread. OnKey takes keys only in a writable book and passes them to the movement and edit
 * methods. Edits change one line and let the effect run on across page borders: WrapFrom carries
 * text forward, PushLastLines carries whole lines forward and DeleteLines pulls them back. Pages
 * touched by an edit are marked as changed. Record creates a missing page in a writable book,
 * while Find only looks.
 */
#include "ingame/BookText.h"

#include <algorithm>
#include <cstring>

#include "gump/CGump.h"

namespace {

constexpr int32_t kKeyBackspace = 8;
constexpr int32_t kKeyEnter = 13;

void CopyLine(char* to, const char* text) {
    std::strncpy(to, text, kBookLineLength);
    to[kBookLineLength] = '\0';
}

int32_t Length(const char* line) {
    return static_cast<int32_t>(std::strlen(line));
}

}  // namespace

// A writable book gets one slot per page, filled on first use; a read-only one has just two
// buffers, for the left and right page on view. linesPerPage_ is computed from lineHeight_, so
// lineHeight_ must be declared before it.
BookText::BookText(const TextMeasure& measure, int32_t lineHeight, uint16_t pageCount,
                   bool writable)
    : measure_(measure),
      lineHeight_(std::max(lineHeight, 1)),
      linesPerPage_(std::min(kBookPageLines, kBookPageHeight / lineHeight_)),
      pageCount_(pageCount),
      writable_(writable) {
    if (writable_) {
        pages_.resize(pageCount_);
    } else {
        pages_.push_back(std::make_unique<BookPage>());
        pages_.push_back(std::make_unique<BookPage>());
    }
}

// The first call to turns_ comes with the old spread still set, the second with the new one. In a
// read-only book the two buffers stand for other page numbers as soon as spread_ changes; this
// method itself does not replace their text.
void BookText::TurnTo(uint16_t spread) {
    if (turns_) turns_->SpreadTurning();
    spread_ = spread;
    if (turns_) turns_->SpreadTurned();
}

BookPage* BookText::Record(uint16_t page) {
    if (page < 1 || page > pageCount_) return nullptr;
    if (!writable_) {
        int32_t index = page - spread_;
        return index == 0 || index == 1 ? pages_[index].get() : nullptr;
    }
    std::unique_ptr<BookPage>& record = pages_[page - 1];
    if (!record) record = std::make_unique<BookPage>();
    return record.get();
}

// Also null for a page of a writable book that has not been created yet, so callers must check.
const BookPage* BookText::Find(uint16_t page) const {
    if (page < 1 || page > pageCount_) return nullptr;
    if (writable_) return pages_[page - 1].get();
    int32_t index = page - spread_;
    return index == 0 || index == 1 ? pages_[index].get() : nullptr;
}

// 0 means no page on that side. Spread 0 has only page 1, on the right; in a book of 4 pages,
// spread 4 has only page 4, on the left.
uint16_t BookText::PageOn(int32_t side) const {
    if (side == kLeft) return spread_ > 0 && spread_ <= pageCount_ ? spread_ : 0;
    return spread_ + 1 <= pageCount_ ? static_cast<uint16_t>(spread_ + 1) : 0;
}

void BookText::EmptyBuffers() {
    if (writable_) return;
    for (auto& buffer : pages_) *buffer = BookPage{};
}

bool BookText::FillPage(uint16_t page, int32_t count, const char (*lines)[kBookLineLength + 1]) {
    BookPage* record = Record(page);
    if (!record) return false;
    count = std::clamp(count, 0, kBookPageLines);
    // Runs one past the page's line limit to blank the spare last row as well, so that no old text
    // stays there.
    for (int32_t i = 0; i <= kBookPageLines; ++i) {
        if (i < count)
            CopyLine(record->lines[i], lines[i]);
        else
            record->lines[i][0] = '\0';
    }
    record->lineCount = static_cast<uint16_t>(count);
    return true;
}

int32_t BookText::LineLength(uint16_t page, int32_t line) const {
    const BookPage* record = Find(page);
    if (!record || line < 0 || line > kBookPageLines) return 0;
    return Length(record->lines[line]);
}

// Leaves line and column for the caller to set. From page 5, on the right of spread 4, the caret
// goes to the left side of spread 6.
bool BookText::CaretToNextPage() {
    uint16_t page = PageOn(caret.side);
    if (page == 0 || page + 1 > pageCount_) return false;
    if (caret.side == kLeft) {
        caret.side = kRight;
    } else {
        caret.side = kLeft;
        TurnTo(static_cast<uint16_t>(spread_ + 2));
    }
    return true;
}

bool BookText::CaretToPreviousPage() {
    uint16_t page = PageOn(caret.side);
    if (page <= 1) return false;
    if (caret.side == kRight) {
        caret.side = kLeft;
    } else {
        caret.side = kRight;
        TurnTo(static_cast<uint16_t>(spread_ - 2));
    }
    return true;
}

bool BookText::PlaceCaret(int32_t side, int32_t row, int32_t pixel) {
    uint16_t page = PageOn(side);
    if (page == 0) return false;
    const BookPage* record = Find(page);
    int32_t count = record ? record->lineCount : 0;
    // A row below the text lands on the place after the last line: with 5 lines of height 10, row
    // 73 gives 7 and is cut to 5.
    int32_t line = std::min(std::max(row, 0) / lineHeight_, count);
    if (count == 1 && record->lines[0][0] == '\0') line = 0;
    if (!Fits(line + 1)) line = std::max(line - 1, 0);
    caret.side = side;
    caret.line = line;
    caret.column = line < count ? measure_.CharIndexAtX(record->lines[line], pixel) : 0;
    return true;
}

void BookText::OnKey(int32_t code) {
    if (!writable_ || !CaretPage()) return;
    if (code == kKeyBackspace)
        Backspace();
    else if (code == kKeyEnter)
        Enter();
    else if (code >= kGumpKeyPageUp && code <= kGumpKeyDown)
        MoveKey(code);
    else if (code >= 0 && code <= 255 && measure_.HasGlyph(static_cast<uint8_t>(code)))
        Insert(static_cast<uint8_t>(code));
    else
        return;
    // Vertical moves keep the column, so it is cut to the length of the line the caret is on now,
    // perhaps on another page.
    caret.column = std::clamp(caret.column, 0, LineLength(PageOn(caret.side), caret.line));
}

void BookText::MoveKey(int32_t code) {
    const uint16_t page = PageOn(caret.side);
    const int32_t count = CaretPage()->lineCount;
    switch (code) {
        case kGumpKeyPageUp:
            if (caret.line > 0)
                caret.line = 0;
            else if (spread_ > 0 && caret.side == kRight)
                caret.side = kLeft;
            else if (spread_ > 0)
                CaretToPreviousPage();
            break;
        case kGumpKeyPageDown:
            if (caret.line < count - 1) {
                caret.line = count - 1;
            } else if (CaretToNextPage()) {
                int32_t last = CaretPage()->lineCount - 1;
                caret.line = std::min(caret.line, std::max(last, 0));
            }
            break;
        case kGumpKeyEnd:
            caret.column = LineLength(page, caret.line);
            break;
        case kGumpKeyHome:
            caret.column = 0;
            break;
        case kGumpKeyLeft:
            if (caret.column > 0) {
                --caret.column;
            } else if (caret.line > 0) {
                --caret.line;
                caret.column = LineLength(page, caret.line);
            }
            break;
        case kGumpKeyUp:
            if (caret.line > 0) {
                --caret.line;
            } else if (caret.side == kRight && PageOn(kLeft)) {
                // Coming up from the right page, the caret lands after the left page's last line,
                // or on that line when there is no room below it.
                caret.side = kLeft;
                caret.line = CaretPage()->lineCount;
                if (!Fits(caret.line + 1)) --caret.line;
            }
            break;
        case kGumpKeyRight:
            if (caret.column < LineLength(page, caret.line)) {
                ++caret.column;
            } else if (caret.line < count && Fits(caret.line + 2)) {
                ++caret.line;
                caret.column = 0;
            }
            break;
        case kGumpKeyDown:
            // Index caret.line + 1 needs caret.line + 2 lines on the page. Down crosses from the
            // left page to the right but does not turn the spread.
            if (caret.line < count && Fits(caret.line + 2)) {
                ++caret.line;
            } else if (caret.side == kLeft && PageOn(kRight)) {
                caret.side = kRight;
                caret.line = 0;
            }
            break;
        default:
            break;
    }
}

void BookText::Insert(uint8_t character) {
    const uint16_t page = PageOn(caret.side);
    BookPage* record = Record(page);
    if (caret.line >= record->lineCount) {
        caret.line = record->lineCount;
        record->lines[caret.line][0] = '\0';
        ++record->lineCount;
    }
    // Edited as a std::string because it may be longer than the line's array until WrapFrom has
    // split it.
    std::string text = record->lines[caret.line];
    caret.column = std::clamp(caret.column, 0, static_cast<int32_t>(text.size()));
    text.insert(text.begin() + caret.column, static_cast<char>(character));
    ++caret.column;
    WrapFrom(page, caret.line, std::move(text));
}

// text is the full new content of the line and replaces what is stored there. Each pass stores
// what fits and joins the tail to the front of the next line's text, which is then broken again.
// The loop ends when a line takes all of its text or the book runs out.
void BookText::WrapFrom(uint16_t page, int32_t line, std::string text) {
    for (;;) {
        BookPage* record = Record(page);
        record->changed = 1;
        const int32_t length = static_cast<int32_t>(text.size());
        const int32_t at =
            LineBreak(measure_, text.c_str(), length, kBookWrapWidth, kBookLineLength);
        if (at >= length) {
            CopyLine(record->lines[line], text.c_str());
            return;
        }
        std::string tail = text.substr(static_cast<size_t>(at));
        text.resize(static_cast<size_t>(at));
        CopyLine(record->lines[line], text.c_str());
        // Worked out before the caret moves: with a break at 30, a caret at column 31 belongs to
        // the tail and goes to column 1.
        const bool caretFollows =
            PageOn(caret.side) == page && caret.line == line && caret.column >= at;
        const int32_t followColumn = std::max(caret.column - at, 0);

        if (line >= record->lineCount - 1 && !Fits(record->lineCount + 1)) {
            if (page >= pageCount_) {
                // Off the book's last line: the tail is lost.
                if (caretFollows) caret.column = std::max(at - 1, 0);
                return;
            }
            BookPage* next = Record(static_cast<uint16_t>(page + 1));
            if (next->lineCount == 0) next->lineCount = 1;
            if (caretFollows && CaretToNextPage()) {
                caret.line = 0;
                caret.column = followColumn;
            }
            text = tail + next->lines[0];
            ++page;
            line = 0;
            continue;
        }
        if (line >= record->lineCount - 1) {
            record->lines[line + 1][0] = '\0';
            ++record->lineCount;
        }
        if (caretFollows) {
            caret.line = line + 1;
            caret.column = followColumn;
        }
        text = tail + record->lines[line + 1];
        ++line;
    }
}

void BookText::Enter() {
    const uint16_t page = PageOn(caret.side);
    BookPage* record = Record(page);
    const int32_t line = caret.line;
    if (line >= record->lineCount) {
        // The place after the last line: one more empty line.
        caret.line = record->lineCount;
        record->lines[caret.line][0] = '\0';
        ++record->lineCount;
    } else {
        const int32_t count = record->lineCount;
        // From the bottom up, so that no row is overwritten before it is copied. A page that was
        // full is one line over until PushLastLines takes its last line away.
        for (int32_t i = count; i > line + 1; --i)
            std::memcpy(record->lines[i], record->lines[i - 1], kBookLineLength + 1);
        const int32_t column = std::clamp(caret.column, 0, Length(record->lines[line]));
        CopyLine(record->lines[line + 1], record->lines[line] + column);
        record->lines[line][column] = '\0';
        ++record->lineCount;
    }
    record->changed = 1;
    PushLastLines(page);
    caret.column = 0;
    // On a full page of 10 lines, Enter on index 9 would need 11, so the caret follows the tail to
    // the top of the next page.
    if (Fits(caret.line + 2)) {
        ++caret.line;
    } else if (CaretToNextPage()) {
        caret.line = 0;
    } else {
        caret.line = std::max(Record(page)->lineCount - 1, 0);
    }
}

// Moves a surplus last line to the top of the next page and repeats there, as that page may now be
// over too. A page is at most one line over, so one pass for each is enough. On the book's last
// page the surplus is lost.
void BookText::PushLastLines(uint16_t page) {
    for (;;) {
        BookPage* record = Record(page);
        record->changed = 1;
        if (Fits(record->lineCount)) return;
        const int32_t last = --record->lineCount;
        if (page >= pageCount_) {
            record->lines[last][0] = '\0';
            return;
        }
        BookPage* next = Record(static_cast<uint16_t>(page + 1));
        for (int32_t i = next->lineCount; i > 0; --i)
            std::memcpy(next->lines[i], next->lines[i - 1], kBookLineLength + 1);
        std::memcpy(next->lines[0], record->lines[last], kBookLineLength + 1);
        record->lines[last][0] = '\0';
        ++next->lineCount;
        ++page;
    }
}

// Removing a line from a full page pulls up the first line of the next page, which then loses that
// line in the same way. The chain stops at a page that was not full or has no text after it.
void BookText::DeleteLines(uint16_t page, int32_t line) {
    for (;;) {
        BookPage* record = Record(page);
        record->changed = 1;
        const int32_t count = record->lineCount;
        if (line >= count) return;
        const bool full = !Fits(count + 1);
        for (int32_t i = line; i < count - 1; ++i)
            std::memcpy(record->lines[i], record->lines[i + 1], kBookLineLength + 1);
        const BookPage* next = page < pageCount_ ? Find(static_cast<uint16_t>(page + 1)) : nullptr;
        if (full && next && next->lineCount > 0) {
            BookPage* pulled = Record(static_cast<uint16_t>(page + 1));
            std::memcpy(record->lines[count - 1], pulled->lines[0], kBookLineLength + 1);
            pulled->lines[0][0] = '\0';
            ++page;
            line = 0;
            continue;
        }
        record->lines[count - 1][0] = '\0';
        --record->lineCount;
        return;
    }
}

// Fills the upper line with as much of both texts as fits. If all of it fits, the lower line is
// deleted; otherwise the rest becomes the lower line. Backspace sets the caret afterwards.
void BookText::JoinLines(uint16_t intoPage, int32_t intoLine, uint16_t page, int32_t line) {
    BookPage* into = Record(intoPage);
    BookPage* record = Record(page);
    into->changed = record->changed = 1;
    std::string joined = std::string(into->lines[intoLine]) + record->lines[line];
    const int32_t length = static_cast<int32_t>(joined.size());
    const int32_t at = LineBreak(measure_, joined.c_str(), length, kBookWrapWidth, kBookLineLength);
    CopyLine(into->lines[intoLine], joined.substr(0, static_cast<size_t>(at)).c_str());
    if (at < length)
        WrapFrom(page, line, joined.substr(static_cast<size_t>(at)));
    else
        DeleteLines(page, line);
}

void BookText::Backspace() {
    const uint16_t page = PageOn(caret.side);
    BookPage* record = Record(page);
    const int32_t line = caret.line;
    if (caret.column > 0 && line < record->lineCount) {
        char* text = record->lines[line];
        const int32_t column = std::min(caret.column, Length(text));
        // The + 1 moves the terminator too: in "abcd" with the caret at 2, "cd" slides left to
        // give "acd" with the caret at 1.
        std::memmove(text + column - 1, text + column, std::strlen(text + column) + 1);
        caret.column = column - 1;
        record->changed = 1;
        DropEmptyPage(page);
        return;
    }
    if (line > 0) {
        if (line >= record->lineCount) {
            // From the place after the last line only the caret moves.
            caret.line = record->lineCount - 1;
            caret.column = LineLength(page, caret.line);
            return;
        }
        const int32_t oldLength = LineLength(page, line - 1);
        JoinLines(page, line - 1, page, line);
        caret.line = line - 1;
        caret.column = oldLength;
        DropEmptyPage(page);
        return;
    }
    if (spread_ == 0 || page <= 1) return;
    const uint16_t previous = static_cast<uint16_t>(page - 1);
    BookPage* into = Record(previous);
    // Without a line counted on the empty page, the joined text would lie outside its lineCount.
    if (into->lineCount == 0 && record->lineCount > 0 && record->lines[0][0] != '\0')
        into->lineCount = 1;
    const int32_t intoLine = std::max(into->lineCount - 1, 0);
    const int32_t oldLength = LineLength(previous, intoLine);
    JoinLines(previous, intoLine, page, 0);
    // The text is finished before the caret moves, since CaretToPreviousPage may turn the spread
    // and call turns_.
    DropEmptyPage(page);
    DropEmptyPage(previous);
    if (CaretToPreviousPage()) {
        caret.line = intoLine;
        caret.column = oldLength;
    }
}

// A page left with a single empty line is set to no lines, so that DeleteLines finds nothing to
// pull from it.
void BookText::DropEmptyPage(uint16_t page) {
    BookPage* record = Record(page);
    if (record && record->lineCount == 1 && record->lines[0][0] == '\0') {
        record->lineCount = 0;
        record->changed = 1;
    }
}
