/*
 * Keeps the macro editor's rows as a flat column of lines over a two-level structure: a linked
 * list of nodes, one per key row, each with its chain of commands. The scroll position is not a
 * pixel offset but the pair topNode and topCommand; scrolling or editing changes the pair or the
 * chains, and Layout then derives every position, the visibility and the arrow arts. A changed row
 * reports through OnChildChanged, which grows the column with new empty rows. Rows taken out wait
 * in retired_ until the next AddMacro, since their own handlers may still be running.
 */
#include "ingame/CMacroListGump.h"

#include "gump/BackgroundPainters.h"
#include "gump/CButtonGump.h"
#include "gump/CGumpManager.h"
#include "gump/CToggleControlGump.h"
#include "gump/ControlPicture.h"
#include "ingame/CMacroCmdGump.h"
#include "ingame/CMacroKeyGump.h"
#include "shell/CMouse.h"

namespace {

constexpr int32_t kArrowInset = 26;
constexpr int32_t kPlainArrowArt = 5002, kUpArrowArt = 5208, kDownArrowArt = 5209;

void SetArrowArt(CButtonGump* arrow, int32_t art) {
    if (!arrow) return;
    // Both arts change together, so the arrow looks the same pressed or not.
    arrow->gumpArtId = art;
    arrow->pressedArt = art;
}

bool HoldsFocus(CGump* row) {
    CGumpManager* manager = CGumpManager::Live();
    if (!manager) return false;
    // The focus may sit in a field inside the row, so the search climbs from the focused gump
    // through its parents.
    for (CGump* g = manager->focus; g; g = g->parent)
        if (g == row) return true;
    return false;
}

}  // namespace

CMacroListGump::CMacroListGump(int32_t left, int32_t top, int32_t w, int32_t h,
                               int32_t backgroundArt, int32_t rows)
    : capacity(rows) {
    name = "macro list gump";
    x = left;
    y = top;
    width = w;
    height = h;
    stride = w;
    gumpArtId = backgroundArt;
    AllocateFrames(1);
    if (w > 0 && h > 0) {
        frames[0].picture =
            std::make_unique<Bitmap16>(static_cast<uint16_t>(w), static_cast<uint16_t>(h));
        DrawResizableBackground(backgroundArt, *frames[0].picture, 0);
    }
    // The three arrays run in parallel: index 0 is the up arrow at y 8, index 1 the down arrow 26
    // pixels above the bottom edge.
    const int32_t arrowYs[] = {kLinesTop, h - kArrowInset};
    const CButtonGump::Callback calls[] = {ScrollUp, ScrollDown};
    GumpRef<CButtonGump>* arrows[] = {&upButton, &downButton};
    for (int i = 0; i < 2; ++i) {
        auto* arrow = new CButtonGump(w - kArrowInset, arrowYs[i], this, CButtonGump::kAutoRepeat,
                                      0, calls[i], kPlainArrowArt, kPlainArrowArt, 0);
        arrow->AddToParent(this);
        *arrows[i] = arrow;
    }
}

CMacroListGump::~CMacroListGump() {
    // The rows are children: the base destructor deletes them.
    for (MacroRowNode* node = firstNode; node;) {
        MacroRowNode* next = node->next;
        delete node;
        node = next;
    }
}

// Comparing pointers without reading the wanted node lets RemoveMacro use this as its membership
// test.
int32_t CMacroListGump::IndexOf(const MacroRowNode* wanted) const {
    int32_t index = 0;
    for (const MacroRowNode* node = firstNode; node; node = node->next, ++index)
        if (node == wanted) return index;
    return -1;
}

void CMacroListGump::Layout() {
    // The line number of the top line, counted from the list's first line.
    int32_t line = 0, top = 0;
    for (MacroRowNode* node = firstNode; node; node = node->next) {
        if (node == topNode && !topCommand) top = line;
        ++line;
        for (CMacroCmdGump* c = node->keyRow->firstCommand; c; c = c->next, ++line)
            if (node == topNode && c == topCommand) top = line;
    }
    topIndex = topNode ? IndexOf(topNode) : 0;
    line = -top;
    auto place = [&](CGump* row) {
        row->x = kRowX;
        row->y = kLinesTop + kLineHeight * line++;
        row->visible = row->y >= kLinesTop && row->y + kLineHeight <= height;
    };
    for (MacroRowNode* node = firstNode; node; node = node->next) {
        place(node->keyRow);
        for (CMacroCmdGump* c = node->keyRow->firstCommand; c; c = c->next) place(c);
    }
    SetArrowArt(upButton, topIndex == 0 && !topCommand ? kPlainArrowArt : kUpArrowArt);
    SetArrowArt(downButton, topIndex >= rowCount - 1 ? kPlainArrowArt : kDownArrowArt);
}

void CMacroListGump::Retire(CGump* row) {
    if (!row) return;
    // Live() needs no null test here, because HoldsFocus is true only with a manager.
    if (HoldsFocus(row)) CGumpManager::Live()->ReleaseFocus();
    row->visible = 0;
    retired_.emplace_back(row);
}

void CMacroListGump::DeleteRetired() {
    std::vector<GumpRef<>> doomed;
    // The vector is emptied before the deletions, so a row retired meanwhile would go into a fresh
    // list and not disturb this loop.
    doomed.swap(retired_);
    for (GumpRef<>& row : doomed) delete row.Get();
}

void CMacroListGump::AddMacro(uint32_t vk, uint32_t keyData, uint32_t ctrl, uint32_t alt,
                              uint32_t shift) {
    DeleteRetired();
    // The limit counts key rows, the empty one for a new macro included.
    if (rowCount >= capacity) return;
    ++rowCount;
    auto* node = new MacroRowNode{nullptr, nullptr, lastNode};
    (lastNode ? lastNode->next : firstNode) = node;
    lastNode = node;
    if (!topNode) topNode = node;

    auto* row = new CMacroKeyGump(kRowX, 0, kRowWidth, kLineHeight, this);
    row->node = node;
    node->keyRow = row;
    row->vk = vk;
    row->keyData = keyData;
    const uint32_t states[] = {ctrl, alt, shift};
    CToggleControlGump* toggles[] = {row->ctrlToggle, row->altToggle, row->shiftToggle};
    for (int i = 0; i < 3; ++i) {
        toggles[i]->state = states[i] ? 1 : 0;
        // Without a key the row is the empty one: its toggles stay disabled and its delete button
        // hidden until Activate.
        toggles[i]->disabled = keyData == 0;
        toggles[i]->SetState();
    }
    row->deleteButton->visible = keyData != 0;
    row->Redraw();
    row->AddToParent(this);
    Layout();
}

void CMacroListGump::RemoveMacro(MacroRowNode* node) {
    if (!node || IndexOf(node) < 0) return;
    // The next macro takes the top line, once; its own commands are not walked for it.
    if (topNode == node) {
        topNode = node->next ? node->next : node->prev;
        topCommand = nullptr;
    }
    CMacroKeyGump* row = node->keyRow;
    // The next pointer is saved first, as the links are cleared before the command is retired.
    for (CMacroCmdGump* c = row->firstCommand; c;) {
        CMacroCmdGump* next = c->next;
        c->next = c->prev = nullptr;
        Retire(c);
        c = next;
    }
    row->firstCommand = nullptr;
    // The row outlives its node until the retired rows are deleted; the null keeps DeleteMacroRow
    // from using the freed node.
    row->node = nullptr;
    Retire(row);
    (node->prev ? node->prev->next : firstNode) = node->next;
    (node->next ? node->next->prev : lastNode) = node->prev;
    delete node;
    --rowCount;
    Layout();
}

void CMacroListGump::ScrollUp(CGump* gump) {
    auto* list = static_cast<CMacroListGump*>(gump);
    if (!list->topNode || (list->topIndex < 1 && !list->topCommand)) return;
    // From a macro's first command, prev is null, which puts its key row on top. From a key row
    // the step goes to the last command of the macro before, or to that macro's key row if it has
    // none.
    if (list->topCommand) {
        list->topCommand = list->topCommand->prev;
    } else {
        list->topNode = list->topNode->prev;
        list->topCommand = list->topNode->keyRow->LastCommand();
    }
    list->Layout();
}

void CMacroListGump::ScrollDown(CGump* gump) {
    auto* list = static_cast<CMacroListGump*>(gump);
    MacroRowNode* node = list->topNode;
    if (!node) return;
    // The line below is the next command of the top macro, then the next macro's key row. At the
    // last line of the last macro nothing moves.
    CMacroCmdGump* following =
        list->topCommand ? list->topCommand->next : node->keyRow->firstCommand;
    if (following) {
        list->topCommand = following;
    } else if (node->next) {
        list->topNode = node->next;
        list->topCommand = nullptr;
    } else {
        return;
    }
    list->Layout();
}

void CMacroListGump::Draw(const Rect& clip) {
    CGump::Draw(clip);
}

bool CMacroListGump::HitTest(int32_t localX, int32_t localY) {
    return HitFramePicture(*this, localX, localY);
}

void CMacroListGump::OnLButtonDown(int32_t localX, int32_t localY) {
    press.Down(localX, localY);
    if (parent) parent->BringToFront(false);
}

void CMacroListGump::OnMouseMove(int32_t localX, int32_t localY) {
    int32_t dx = 0, dy = 0;
    // A drag on the list moves the window that holds it, not the list within the window.
    if (press.Move(localX, localY, dx, dy) && parent) parent->MoveBy(dx, dy, true);
}

void CMacroListGump::OnIdle() {
    press.Idle();
}

void CMacroListGump::OnLButtonUp(int32_t, int32_t) {
    press.Up();
    if (g_Mouse.Exists()) g_Mouse->ReleaseCapture(this);
}

void CMacroListGump::OnRButtonUp(int32_t, int32_t) {
    if (parent) parent->OnRButtonUp(0, 0);
}

void CMacroListGump::OnChildChanged(CGump* changed) {
    GumpRef<> self(this);
    if (changed && changed->IsMacroKeyGump()) {
        auto* row = static_cast<CMacroKeyGump*>(changed);
        // Only the last row, once it has a key, becomes a macro and gets an empty command and a
        // new empty key row after it. Rebinding an earlier row adds nothing.
        if (row->node && row->node == lastNode && row->keyData != 0) {
            row->Activate();
            row->AddCommand(0, 0, "");
            AddMacro(0, 0, 0, 0, 0);
        }
    } else if (changed && changed->IsMacroCmdGump()) {
        auto* command = static_cast<CMacroCmdGump*>(changed);
        CMacroKeyGump* row = command->keyRow;
        // A change in the last command opens another one: the ninth adds a tenth, the tenth adds
        // none. Changes further up leave the chain's length alone.
        if (row && row->LastCommand() == command &&
            row->CommandCount() < CMacroKeyGump::kMaxCommands)
            row->AddCommand(0, 0, "");
    }
    if (self && parent) parent->OnChildChanged(this);
}
