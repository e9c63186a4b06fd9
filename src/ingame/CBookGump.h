#pragma once
// An open book of the world: two facing pages, the title and author on the title spread. A
// read-only book asks the server for the pages on view as they are turned to; a writable book
// keeps every page, is typed into, and sends its header and each changed page back when a page
// is turned or the book is closed. The spellbook derives from it and replaces its five page
// operations.
#include <cstdint>
#include <memory>

#include "gump/CGump.h"
#include "ingame/BookText.h"
#include "ingame/TextMeasure.h"
#include "ingame/WindowClicks.h"
#include "net/BuildSources.h"

class CInputControlGump;
class CItem;

constexpr int32_t kBookArt = 510;
constexpr int32_t kBookTitleLength = 59;
constexpr int32_t kBookAuthorLength = 29;

class CBookGump : public CGump, private BookPageSource, private BookTurns {
public:
    // The book of owner, linked both ways; a read-only book asks for the pages of its first
    // spread. The caller adds it.
    CBookGump(int32_t x, int32_t y, int32_t art, CItem* owner, const char* title,
              const char* author, uint16_t pageCount, bool writable);
    ~CBookGump() override;

    // The five page operations.
    virtual void RedrawPages();
    virtual void NextSpread();
    virtual void PreviousSpread();
    virtual void OnPageClick(int32_t x, int32_t y);
    virtual void OnPageDoubleClick(int32_t x, int32_t y);

    // A writable book with an owner sends its header when a field changed and each changed
    // page.
    void SaveChanges();
    // The server's new title and author (the page count stays).
    void SetHeader(const char* newTitle, const char* newAuthor);
    // The server's text of a page, shown when it is on view. False for a page the book keeps
    // no record of.
    bool FillPage(uint16_t page, int32_t count, const char (*lines)[kBookLineLength + 1]);

    void OnLButtonDown(int32_t x, int32_t y) override;
    void OnLButtonUp(int32_t x, int32_t y) override;
    void OnRButtonUp(int32_t x, int32_t y) override;
    void OnMouseMove(int32_t x, int32_t y) override;
    void OnIdle() override;
    void OnKey(int32_t code) override;
    void OnChildChanged(CGump* control) override;
    bool IsBookGump() override { return true; }

    BookText& Text() { return *text_; }
    const BookText& Text() const { return *text_; }

    int32_t bookArt = kBookArt;
    uint32_t headerChanged = 0;
    char title[kBookTitleLength + 1] = {};
    char author[kBookAuthorLength + 3] = {};
    CInputControlGump* titleField = nullptr;
    CInputControlGump* authorField = nullptr;
    WindowClicks clicks;

protected:
    // The spellbook's base: no pages of text.
    CBookGump();
    // Links the owner's window to this one.
    void LinkOwner(CRenderObj* bookOwner);
    // The owner's link to this window, cleared.
    void UnlinkOwner();

private:
    uint32_t BookSerial() const override;
    int32_t PageLineCount(uint16_t page) const override;
    const char* PageLine(uint16_t page, int32_t line) const override;
    void SpreadTurning() override;
    void SpreadTurned() override;

    void JumpTo(uint16_t spread);
    void RequestPage(uint16_t page);
    bool HasFocus() const;
    void DrawPage(Bitmap16& picture, uint16_t page, int32_t side, int32_t baseline,
                  int32_t lineHeight);

    TextMeasure measure_{4};
    std::unique_ptr<BookText> text_;
    int32_t lineHeight_ = 0, baseline_ = 0;
};
