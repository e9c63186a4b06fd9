/*
 * Keeps a scrolling column of text rows as a linked list, each row owning a place in the list and
 * an input control that is a child gump. Scrolling shifts the controls by whole rows and hides
 * those that don't fit, while scrollRow and topRow follow together. Changes in a row arrive
 * through OnChildChanged, which adds or removes rows and then tells the parent. In a mobile list,
 * a click marks a row and the Delete key removes it.
 */
#include "gump/CEditListGump.h"

#include <cstdlib>
#include <cstring>

#include "gump/BackgroundPainters.h"
#include "gump/CButtonGump.h"
#include "gump/CGumpManager.h"
#include "gump/CInputControlGump.h"
#include "world/GumpBlitter.h"

namespace {

constexpr int32_t kRowArt = 5031, kLockedRowArt = 5037, kEmptySlotArt = 5038;
constexpr int32_t kPlainArrowArt = 5002, kUpArrowArt = 5208, kDownArrowArt = 5209;
constexpr int32_t kRowLeft = 10, kRowsTop = 8;
constexpr int32_t kButtonInset = 26;
constexpr uint16_t kRowFont = 1;
constexpr uint16_t kRowHue = 902, kMarkedHue = 88;
constexpr int32_t kMobileNameLength = 29;
constexpr int32_t kDragDistance = 4;
constexpr char kNewMobileRow[] = "(new)";

// The pressed art is set as well, so the arrow looks the same while it is held down.
void SetArt(CButtonGump* button, int32_t art) {
    if (!button) return;
    button->gumpArtId = art;
    button->pressedArt = art;
}

}  // namespace

CEditListGump::CEditListGump(int32_t left, int32_t top, int32_t w, int32_t h, int32_t backgroundArt,
                             int32_t rows, int32_t textLength)
    : maxRows(rows), maxTextLength(textLength) {
    name = "edit list gump";
    x = left;
    y = top;
    width = w;
    height = h;
    stride = w;
    AllocateFrames(1);
    if (w > 0 && h > 0) {
        auto picture =
            std::make_unique<Bitmap16>(static_cast<uint16_t>(w), static_cast<uint16_t>(h));
        DrawResizableBackground(backgroundArt, *picture, 0);
        int32_t slotW, slotH;
        GetGumpSize(kEmptySlotArt, &slotW, &slotH);
        // Empty slots are painted at the same spacing as the rows, as far as whole ones fit. With
        // height 100, slots 20 high and a spacing of 21 they start at 8, 29, 50 and 71.
        for (int32_t slotY = kRowsTop; slotY + slotH <= h; slotY += RowHeight())
            DrawGump(BlitRowTransparent, kEmptySlotArt, kRowLeft, slotY, picture->Pixels(), w, h);
        frames[0].picture = std::move(picture);
    }
    const int32_t buttonYs[] = {kRowsTop, h - kButtonInset};
    CButtonGump::Callback calls[] = {ScrollUp, ScrollDown};
    GumpRef<CButtonGump>* refs[] = {&upButton, &downButton};
    for (int i = 0; i < 2; ++i) {
        auto* button =
            new CButtonGump(w - kButtonInset, buttonYs[i], this, CButtonGump::kAutoRepeat, 0,
                            calls[i], kPlainArrowArt, kPlainArrowArt, 0);
        button->AddToParent(this);
        *refs[i] = button;
    }
}

CEditListGump::CEditListGump(int32_t left, int32_t top, int32_t w, int32_t h, int32_t backgroundArt,
                             int32_t rows)
    : CEditListGump(left, top, w, h, backgroundArt, rows, kMobileNameLength) {
    // The flag is set after the shared constructor, which is early enough because that one adds no
    // rows.
    mobileList = 1;
}

CEditListGump::~CEditListGump() {
    // The row controls are children: the base destructor deletes them.
    for (Row* row = firstRow; row;) {
        Row* next = row->next;
        delete row;
        row = next;
    }
}

// One pixel is left between rows: art 20 high gives a step of 21.
int32_t CEditListGump::RowHeight() const {
    int32_t w, h;
    GetGumpSize(kRowArt, &w, &h);
    return h + 1;
}

// Null for a control that is no row's, such as an arrow button.
CEditListGump::Row* CEditListGump::RowOf(const CGump* control) const {
    for (Row* row = firstRow; row; row = row->next)
        if (row->control == control) return row;
    return nullptr;
}

void CEditListGump::UpdateButtonArts() {
    SetArt(upButton, scrollRow > 0 ? kUpArrowArt : kPlainArrowArt);
    // The arrow is plain once the last row is on top: with 3 rows and scrollRow 2 there is nothing
    // further to reach.
    SetArt(downButton, scrollRow + 1 < rowCount ? kDownArrowArt : kPlainArrowArt);
}

void CEditListGump::AddRow(const char* text, int32_t value) {
    // A full list ignores the new row without a word.
    if (rowCount >= maxRows || rowCount >= kMaxEditListRows) return;
    const int32_t h = RowHeight();
    // The count before the increment is the new row's index. With 5 rows, scrollRow 3 and a step
    // of 21 it lands at 2 * 21 + 8 = 50.
    const int32_t rowY = (rowCount - scrollRow) * h + kRowsTop;
    ++rowCount;
    auto* control = new CInputControlGump(kRowLeft, rowY, this, kRowArt, kLockedRowArt,
                                          CInputControlGump::kText, maxTextLength, kRowFont,
                                          kRowHue, !mobileList, false, 0);
    if (mobileList) control->pickMobile = 1;
    control->visible = rowY >= kRowsTop && rowY + h <= height;
    // A row holds what its list stores: the list's length, not only what is typed.
    control->SetText(text, maxTextLength);
    control->numberValue = value;
    control->RenderText();
    control->AddToParent(this);
    auto* row = new Row{control, nullptr, lastRow};
    if (lastRow) lastRow->next = row;
    lastRow = row;
    if (!firstRow) firstRow = topRow = row;
    UpdateButtonArts();
}

// Closes the gap by moving the later rows up, then unlinks and deletes the row with its control.
// The parent is told here, so callers must not tell it again or use the row afterwards.
void CEditListGump::RemoveRow(Row* row) {
    if (!row) return;
    // The old hue isn't restored, as the control is about to be deleted.
    if (selectedRow == row) selectedRow = nullptr;
    if (topRow == row) topRow = row->next;
    const int32_t h = RowHeight();
    for (Row* later = row->next; later; later = later->next) {
        CInputControlGump* c = later->control;
        c->y -= h;
        if (c->y >= kRowsTop && c->y + h <= height) c->visible = 1;
    }
    delete row->control;
    (row->prev ? row->prev->next : firstRow) = row->next;
    (row->next ? row->next->prev : lastRow) = row->prev;
    delete row;
    --rowCount;
    UpdateButtonArts();
    if (parent) parent->OnChildChanged(this);
}

void CEditListGump::MoveRows(int32_t dy) {
    const int32_t h = RowHeight();
    for (Row* row = firstRow; row; row = row->next) {
        CInputControlGump* c = row->control;
        c->y += dy;
        // A row is shown only when it fits whole between the top margin and the bottom edge.
        c->visible = c->y >= kRowsTop && c->y + h <= height;
    }
}

void CEditListGump::ScrollUp(CGump* gump) {
    auto* list = static_cast<CEditListGump*>(gump);
    if (list->scrollRow <= 0) return;
    // To scroll up, the rows move down by one step.
    list->MoveRows(list->RowHeight());
    if (list->topRow && list->topRow->prev) list->topRow = list->topRow->prev;
    --list->scrollRow;
    list->UpdateButtonArts();
}

void CEditListGump::ScrollDown(CGump* gump) {
    auto* list = static_cast<CEditListGump*>(gump);
    // Scrolling stops when the last row is at the top.
    if (list->scrollRow + 1 >= list->rowCount) return;
    list->MoveRows(-list->RowHeight());
    if (list->topRow && list->topRow->next) list->topRow = list->topRow->next;
    ++list->scrollRow;
    list->UpdateButtonArts();
}

void CEditListGump::Mark(Row* row) {
    // The old mark goes first, even on the same row; otherwise savedHue would take the marked hue
    // and Unmark could not restore the real one.
    Unmark();
    selectedRow = row;
    savedHue = row->control->hue;
    row->control->hue = kMarkedHue;
    row->control->RenderText();
}

void CEditListGump::Unmark() {
    if (!selectedRow) return;
    selectedRow->control->hue = savedHue;
    selectedRow->control->RenderText();
    selectedRow = nullptr;
}

void CEditListGump::FinishEdit() {
    Unmark();
}

// Keeps a spare row at the end: text in the last row adds another, and a row emptied before the
// end is removed. A full list simply gets no new one.
void CEditListGump::OnChildChanged(CGump* gump) {
    Row* row = RowOf(gump);
    if (row) {
        CInputControlGump* control = row->control;
        bool removed = false;
        if (row == lastRow && control->text[0] != '\0') {
            AddRow(mobileList ? kNewMobileRow : "", 0);
        } else if (row != lastRow && control->text[0] == '\0') {
            // The focus moves to the previous row, or the next if there is none, before the
            // emptied control is deleted.
            if (Row* to = row->prev ? row->prev : row->next) {
                to->control->caret = static_cast<int32_t>(std::strlen(to->control->text));
                if (CGumpManager* manager = CGumpManager::Live()) manager->SetFocus(to->control);
                if (to->control->y < kRowsTop) ScrollUp(this);
            }
            RemoveRow(row);
            removed = true;
        }
        // RemoveRow has told the parent already.
        if (removed) return;
        if (control->hue != kRowHue) {
            control->hue = kRowHue;
            control->RenderText();
        }
    }
    if (parent) parent->OnChildChanged(this);
}

void CEditListGump::OnTab() {
    CGumpManager* manager = CGumpManager::Live();
    if (!manager) return;
    Row* row = RowOf(manager->focus);
    // On the last row Tab does nothing.
    if (!row || !row->next) return;
    CInputControlGump* next = row->next->control;
    manager->SetFocus(next);
    // A next row that reaches below the bottom edge is brought in by scrolling one step.
    if (next->y + RowHeight() > height) ScrollDown(this);
}

void CEditListGump::OnChildClick(CGump* control) {
    Row* row = RowOf(control);
    if (!row) return;
    Mark(row);
    // The list takes the focus itself, so that the Delete key reaches its OnKey.
    if (CGumpManager* manager = CGumpManager::Live()) manager->SetFocus(this);
}

void CEditListGump::OnKey(int32_t code) {
    // The last row is the one for new entries and can't be deleted.
    if (code == kGumpKeyDelete && mobileList && selectedRow && selectedRow != lastRow)
        RemoveRow(selectedRow);
}

void CEditListGump::OnLButtonDown(int32_t px, int32_t py) {
    pressX = px;
    pressY = py;
    buttonDown = 1;
    CGump* window = this;
    while (window->parent) window = window->parent;
    window->BringToFront(false);
}

void CEditListGump::OnLButtonUp(int32_t, int32_t) {
    buttonDown = 0;
}

void CEditListGump::OnMouseMove(int32_t px, int32_t py) {
    if (!buttonDown || !parent) return;
    int32_t dx = px - pressX, dy = py - pressY;
    // Moves of up to 4 pixels are ignored, so a click doesn't shift the window. Moving the parent
    // carries the list along and brings the press point back under the pointer, so pressX and
    // pressY stay valid.
    if (std::abs(dx) <= kDragDistance && std::abs(dy) <= kDragDistance) return;
    parent->MoveBy(dx, dy, true);
}

void CEditListGump::OnRButtonUp(int32_t, int32_t) {
    if (parent) parent->OnRButtonUp(0, 0);
}
