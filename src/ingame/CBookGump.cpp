/*
 * Shows a book as a draggable window, painting two facing pages into one bitmap and turning them
 * through a BookText. A turn comes back in two steps: SpreadTurning sends pending edits, then
 * SpreadTurned shows or hides the title fields, repaints, and for a read-only book asks the server
 * for the new pages. Replies reach FillPage, which repaints. A single click is acted on only in
 * OnIdle, once it can no longer become a double click, and keys are taken only while this window
 * holds the focus.
 */
#include "ingame/CBookGump.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "gump/CCharDialogGump.h"
#include "gump/CGumpManager.h"
#include "gump/CInputControlGump.h"
#include "gump/CreationControls.h"
#include "gump/GumpFace.h"
#include "net/CConnection.h"
#include "net/CProtocol.h"
#include "shell/CApp.h"
#include "shell/CMouse.h"
#include "world/CContainer.h"
#include "world/CFontTable.h"
#include "world/GumpBlitter.h"

namespace {

constexpr int32_t kBookFont = 4;
constexpr int32_t kNumberFont = 9;
constexpr uint16_t kHeadingHue = 902;
constexpr uint16_t kTextHue = 18;
constexpr uint16_t kCaretHue = 8;
constexpr int32_t kTextTop = 32;
// A line is drawn only if its bottom stays within 210. With a line height of 20, eight lines end
// at 32 + 160 = 192; a ninth would end at 212 and is left out.
constexpr int32_t kTextBottom = 210;
constexpr int32_t kLineStart[2] = {38, 230};
constexpr Rect kTextArea[2] = {{38, 32, 195, 211}, {230, 32, 381, 211}};
constexpr int32_t kNumberCentre[2] = {116, 305};
constexpr int32_t kNumberTop = 202;
constexpr int32_t kFieldX = 38, kFieldWidth = 157;

void TextExtent(int32_t font, const char* text, int32_t& width, int32_t& height,
                int32_t& baseline) {
    width = height = baseline = 0;
    if (g_FontTable.Exists()) g_FontTable->GetTextExtent(font, text, &width, &height, &baseline);
}

void ArtSize(int32_t art, int32_t& width, int32_t& height) {
    width = height = 0;
    GetGumpSize(static_cast<uint32_t>(art), &width, &height);
}

bool Inside(int32_t x, int32_t y, int32_t width, int32_t height) {
    return x >= 0 && y >= 0 && x < width && y < height;
}

}  // namespace

CBookGump::CBookGump() {
    name = "book gump";
}

// The order of the steps matters. The font is measured before BookText and the fields are made,
// because both take the line height, and the frame and text_ must exist before RedrawPages can
// paint. RedrawPages is virtual, but a call from this constructor runs this class's version.
CBookGump::CBookGump(int32_t left, int32_t top, int32_t art, CItem* bookOwner, const char* newTitle,
                     const char* newAuthor, uint16_t pageCount, bool writable)
    : bookArt(art) {
    name = "book gump";
    x = restoreX = minimisedX = left;
    y = restoreY = minimisedY = top;
    LinkOwner(bookOwner);
    int32_t artWidth, artHeight;
    ArtSize(art, artWidth, artHeight);
    // Rounds up to a multiple of 8, so art 410 wide gives 416. The right-hand turn picture and its
    // click box are both placed from this rounded width.
    width = stride = (artWidth + 7) & ~7;
    height = artHeight;
    AllocateFrames(1);
    frames[0].picture = std::make_unique<Bitmap16>(width, height);
    CopyCut(title, sizeof title, newTitle);
    CopyCut(author, sizeof author, newAuthor);

    int32_t w;
    TextExtent(kBookFont, "Aq", w, lineHeight_, baseline_);
    text_ = std::make_unique<BookText>(measure_, lineHeight_, pageCount, writable);
    text_->SetTurns(this);

    titleField = new CInputControlGump(kFieldX, 62, this, kFieldWidth, 2 * lineHeight_ + 8,
                                       CInputControlGump::kText, kBookTitleLength, kBookFont, 0,
                                       writable, false, false);
    titleField->multiline = 1;
    titleField->SetText(title);
    titleField->RenderText();
    titleField->AddToParent(this);
    authorField = new CInputControlGump(kFieldX, 156, this, kFieldWidth, lineHeight_ + 4,
                                        CInputControlGump::kText, kBookAuthorLength, kBookFont, 0,
                                        writable, false, false);
    authorField->SetText(author);
    authorField->RenderText();
    authorField->AddToParent(this);

    RedrawPages();
    // The opening spread has the title on the left and page 1 on the right, so page 1 is the one
    // page to ask for.
    if (!writable && pageCount >= 1) RequestPage(1);
}

CBookGump::~CBookGump() {
    // Nothing may reach this window through its book while the last changes go out.
    UnlinkOwner();
    // UnlinkOwner leaves owner itself set, which is how SaveChanges still finds the serial. The
    // title and author fields must also be alive here, since their text is read.
    if (text_) SaveChanges();
}

void CBookGump::LinkOwner(CRenderObj* bookOwner) {
    owner = bookOwner;
    if (!bookOwner) return;
    if (bookOwner->IsContainer())
        static_cast<CContainer*>(bookOwner)->openGump = this;
    else
        static_cast<CItem*>(bookOwner)->viewGump = this;
}

void CBookGump::UnlinkOwner() {
    if (!owner) return;
    if (owner->IsContainer()) {
        GumpRef<>& link = static_cast<CContainer*>(owner)->openGump;
        // A newer window may have taken the link over; clearing it then would cut that window off
        // from its owner.
        if (link == this) link = nullptr;
    } else {
        GumpRef<>& link = static_cast<CItem*>(owner)->viewGump;
        if (link == this) link = nullptr;
    }
}

uint32_t CBookGump::BookSerial() const {
    return owner ? static_cast<const CItem*>(owner)->serial : 0;
}

int32_t CBookGump::PageLineCount(uint16_t page) const {
    const BookPage* record = text_->Find(page);
    return record ? record->lineCount : 0;
}

// Gives an empty string, not null, for a page without a record or a line outside 0 to
// kBookPageLines - 1.
const char* CBookGump::PageLine(uint16_t page, int32_t line) const {
    const BookPage* record = text_->Find(page);
    return record && line >= 0 && line < kBookPageLines ? record->lines[line] : "";
}

bool CBookGump::HasFocus() const {
    CGumpManager* manager = CGumpManager::Live();
    return manager && manager->focus == this;
}

void CBookGump::RequestPage(uint16_t page) {
    if (!owner) return;
    uint8_t msg[16];
    CProtocol::BuildMsgBookPageRequest(msg, BookSerial(), page);
    SendToServer(msg);
}

void CBookGump::SaveChanges() {
    if (!text_ || !text_->Writable() || !owner || !g_App.Exists()) return;
    if (headerChanged) {
        CopyCut(title, sizeof title, titleField->text);
        CopyCut(author, sizeof author, authorField->text);
        uint8_t msg[128];
        CProtocol::BuildMsgBookHeader(msg, BookSerial(), title, author);
        SendToServer(msg);
        headerChanged = 0;
    }
    text_->TakeChangedPages([this](uint16_t page) {
        uint8_t msg[kMaxBookPageMsgLength];
        // The builder reads the page back from this window through BookSerial, PageLineCount and
        // PageLine.
        CProtocol::BuildMsgBookPage(msg, *this, page);
        SendToServer(msg);
    });
}

void CBookGump::SetHeader(const char* newTitle, const char* newAuthor) {
    CopyCut(title, sizeof title, newTitle);
    CopyCut(author, sizeof author, newAuthor);
    RedrawPages();
}

bool CBookGump::FillPage(uint16_t page, int32_t count, const char (*lines)[kBookLineLength + 1]) {
    if (!text_ || !text_->FillPage(page, count, lines)) return false;
    const uint16_t spread = text_->Spread();
    // A read-only book repaints for any page it accepts, a writable one only for a page on view.
    // At spread 4 those are pages 4 and 5.
    if (!text_->Writable() || (page >= spread && page <= spread + 1)) RedrawPages();
    return true;
}

// Draws one page's lines and, when this window has the focus and the caret is on this side, an
// underscore as the caret. A page without a record counts as zero lines, which also keeps a null
// record from being read below.
void CBookGump::DrawPage(Bitmap16& picture, uint16_t page, int32_t side, int32_t baseline,
                         int32_t lineHeight) {
    const BookPage* record = text_->Find(page);
    const int32_t count = record ? record->lineCount : 0;
    for (int32_t i = 0; i < count && i <= kBookPageLines; ++i) {
        if (kTextTop + (i + 1) * lineHeight > kTextBottom) break;
        DrawLineInto(picture, kLineStart[side], baseline + kTextTop + i * lineHeight, kBookFont,
                     kTextHue, record->lines[i], kTextArea[side]);
    }
    const BookText::Caret& caret = text_->caret;
    if (!HasFocus() || caret.side != side) return;
    if (caret.line < count) {
        const int32_t offset =
            g_FontTable->GetTextWidthN(kBookFont, caret.column, record->lines[caret.line]);
        DrawLineInto(picture, kLineStart[side] + offset,
                     baseline + kTextTop + caret.line * lineHeight + 4, kBookFont, kCaretHue, "_",
                     kTextArea[side]);
    } else {
        DrawLineInto(picture, kLineStart[side], baseline + 36 + caret.line * lineHeight, kBookFont,
                     kCaretHue, "_", kTextArea[side]);
    }
}

void CBookGump::RedrawPages() {
    Bitmap16* picture = frames ? frames[0].picture.get() : nullptr;
    if (!picture || !text_ || !g_FontTable.Exists()) return;
    std::fill_n(picture->Pixels(), picture->PixelCount(), uint16_t{0});
    const uint16_t spread = text_->Spread();
    const uint16_t count = text_->PageCount();
    DrawArtInto(*picture, bookArt, BlitRowTransparent, 0, 0);
    // The turn pictures appear only where a turn is possible: bookArt + 1 when there is an earlier
    // spread, bookArt + 2 when a page lies beyond the right one. With 5 pages, spread 2 shows both
    // and spread 4 only the left.
    if (spread > 0) DrawArtInto(*picture, bookArt + 1, BlitRowTransparent, 0, 0);
    if (spread + 1 < count) {
        int32_t w, h;
        ArtSize(bookArt + 2, w, h);
        DrawArtInto(*picture, bookArt + 2, BlitRowTransparent, width - w, 0);
    }
    if (spread == 0) {
        DrawLineInto(*picture, 78, baseline_ + 32, kBookFont, kHeadingHue, "TITLE",
                     kTextArea[BookText::kLeft]);
        DrawLineInto(*picture, 88, baseline_ + 132, kBookFont, kHeadingHue, "by",
                     kTextArea[BookText::kLeft]);
    }
    for (int32_t side : {BookText::kLeft, BookText::kRight}) {
        const uint16_t page = text_->PageOn(side);
        if (page == 0) continue;
        DrawPage(*picture, page, side, baseline_, lineHeight_);
        char number[8];
        std::snprintf(number, sizeof number, "%d", page);
        int32_t w, h, b;
        TextExtent(kNumberFont, number, w, h, b);
        DrawLineInto(*picture, kNumberCentre[side] - w / 2, b + kNumberTop, kNumberFont,
                     kHeadingHue, number, Rect{0, 0, width, height});
    }
}

void CBookGump::SpreadTurning() {
    SaveChanges();
}

void CBookGump::SpreadTurned() {
    const uint16_t spread = text_->Spread();
    titleField->visible = authorField->visible = spread == 0 ? 1 : 0;
    if (text_->Writable()) {
        RedrawPages();
        return;
    }
    // The old text is dropped first, so the new spread stays blank until the server's answers
    // arrive through FillPage.
    text_->EmptyBuffers();
    RedrawPages();
    // Page 0 is the title and numbers above the count do not exist. Spread 0 therefore asks only
    // for page 1, and spread 4 of a 4-page book only for page 4.
    for (uint16_t page : {spread, static_cast<uint16_t>(spread + 1)})
        if (page >= 1 && page <= text_->PageCount()) RequestPage(page);
}

void CBookGump::JumpTo(uint16_t spread) {
    text_->TurnTo(spread);
}

void CBookGump::NextSpread() {
    BringToFront(true);
    // A spread is named by its left page, so it is even and turns go by 2. With 5 pages spread 4
    // is the last, since 4 + 1 reaches the count.
    if (!text_ || text_->Spread() + 1 >= text_->PageCount()) return;
    JumpTo(static_cast<uint16_t>(text_->Spread() + 2));
}

void CBookGump::PreviousSpread() {
    BringToFront(true);
    if (!text_ || text_->Spread() == 0) return;
    JumpTo(static_cast<uint16_t>(text_->Spread() - 2));
}

// Tests the boxes where RedrawPages draws bookArt + 1 and bookArt + 2, at the top left and top
// right, so both methods must keep the same offsets.
void CBookGump::OnPageClick(int32_t localX, int32_t localY) {
    int32_t w, h;
    ArtSize(bookArt + 1, w, h);
    if (Inside(localX, localY, w, h)) {
        PreviousSpread();
        return;
    }
    ArtSize(bookArt + 2, w, h);
    if (Inside(localX - (width - w), localY, w, h)) NextSpread();
}

void CBookGump::OnPageDoubleClick(int32_t localX, int32_t localY) {
    if (!text_) return;
    int32_t w, h;
    ArtSize(bookArt + 1, w, h);
    if (Inside(localX, localY, w, h)) {
        if (text_->Spread() > 0) JumpTo(0);
        return;
    }
    ArtSize(bookArt + 2, w, h);
    if (Inside(localX - (width - w), localY, w, h)) {
        const uint16_t count = text_->PageCount();
        // The last spread is the highest even number not above the count: 5 pages give 4, with
        // pages 4 and 5 on view, and 4 pages also give 4.
        JumpTo(static_cast<uint16_t>(count & 1 ? count - 1 : count));
    }
}

void CBookGump::OnLButtonDown(int32_t localX, int32_t localY) {
    CGumpManager* manager = CGumpManager::Live();
    if (manager && manager->focus &&
        (manager->focus == titleField || manager->focus == authorField))
        manager->ReleaseFocus();
    BringToFront(true);
    clicks.Press(localX, localY);
    if (!text_ || !text_->Writable() || !manager) return;
    for (int32_t side : {BookText::kLeft, BookText::kRight}) {
        const Rect& area = kTextArea[side];
        if (localX < area.left || localX >= area.right || localY < area.top ||
            localY >= area.bottom)
            continue;
        if (!text_->PlaceCaret(side, localY - kTextTop, localX - kLineStart[side])) return;
        manager->SetFocus(this);
        RedrawPages();
        return;
    }
}

void CBookGump::OnMouseMove(int32_t localX, int32_t localY) {
    // Local coordinates move with the window, so shifting by the distance from the press point
    // keeps that point under the pointer.
    if (clicks.held) MoveBy(localX - clicks.pressX, localY - clicks.pressY, true);
}

// Once the first click has expired, a button still down means a drag; otherwise it was a single
// click, handled at the point of the press.
void CBookGump::OnIdle() {
    if (!clicks.FirstClickExpired()) return;
    if (clicks.held)
        clicks.dragging = 1;
    else
        OnPageClick(clicks.pressX, clicks.pressY);
}

void CBookGump::OnLButtonUp(int32_t localX, int32_t localY) {
    clicks.held = 0;
    // Lets the last line find out whether the window outlived the double click before this is used
    // again.
    GumpRef<> self(this);
    if (clicks.dragging) {
        clicks.dragging = 0;
        clicks.phase = WindowClicks::kNone;
    } else if (clicks.phase == WindowClicks::kSecondClick) {
        clicks.phase = WindowClicks::kNone;
        OnPageDoubleClick(localX, localY);
    }
    if (self && g_Mouse.Exists()) g_Mouse->ReleaseCapture(this);
}

void CBookGump::OnRButtonUp(int32_t, int32_t) {
    if (g_Mouse.Exists()) g_Mouse->ReleaseCapture(this);
    delete this;
}

void CBookGump::OnKey(int32_t code) {
    if (!text_ || !text_->Writable() || !HasFocus()) return;
    text_->OnKey(code);
    RedrawPages();
}

// Only marks the header. It goes out at the next turn or at closing, so several edits make one
// message.
void CBookGump::OnChildChanged(CGump*) {
    headerChanged = 1;
}
