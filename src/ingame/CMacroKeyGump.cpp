/*
 * Runs one macro's key row and the chain of command rows that belongs to it. SetKey takes a new
 * key, repaints the box and reports to the list, which calls back Activate and AddCommand if this
 * was the empty last row. The commands hang in a doubly linked chain from firstCommand but are
 * children of the list, so adding or removing one ends in the list's Layout. Removed commands go
 * to the list's Retire and are not deleted here.
 */
#include "ingame/CMacroKeyGump.h"

#include <algorithm>

#include "gump/BackgroundPainters.h"
#include "gump/CButtonGump.h"
#include "gump/CGumpManager.h"
#include "gump/CToggleControlGump.h"
#include "ingame/CMacroCmdGump.h"
#include "ingame/CMacroListGump.h"
#include "platform/KeyNames.h"
#include "world/CFontTable.h"

namespace {

constexpr int32_t kToggleOffArt = 5002, kToggleOnArt = 5003;
constexpr int32_t kDisabledOffArt = 5230, kDisabledOnArt = 5231;
constexpr int32_t kDeleteArt = 2103, kDeleteHoverArt = 2104;
constexpr int32_t kKeyBarArt = 5210, kFocusedKeyBarArt = 5220;
constexpr uint16_t kRowFont = 1, kRowHue = 902;
constexpr size_t kKeyNameBufferSize = 20;

// A toggle starts disabled because a new row may hold no macro; Activate or the list's AddMacro
// enables it.
CToggleControlGump* AddToggle(CMacroKeyGump* row, int32_t x, const char* label) {
    auto* toggle = new CToggleControlGump(x, 4, row, kToggleOffArt, kToggleOnArt, kRowFont, kRowHue,
                                          label, 0, kDisabledOffArt, kDisabledOnArt);
    toggle->disabled = 1;
    toggle->SetState();
    toggle->AddToParent(row);
    return toggle;
}

}  // namespace

CMacroKeyGump::CMacroKeyGump(int32_t left, int32_t top, int32_t w, int32_t h, CMacroListGump* owner)
    : CMacroRowGump("macro gump", left, top, w, h), list(owner) {
    Redraw();
    ctrlToggle = AddToggle(this, 100, "Ctrl");
    altToggle = AddToggle(this, 158, "Alt");
    shiftToggle = AddToggle(this, 208, "Shift");
    deleteButton = new CButtonGump(4, 7, this, CButtonGump::kPush, 0, DeleteMacroRow, kDeleteArt,
                                   kDeleteArt, 0);
    deleteButton->hoverArt = kDeleteHoverArt;
    deleteButton->AddToParent(this);
}

void CMacroKeyGump::Redraw() {
    Bitmap16* frame = frames ? frames[0].picture.get() : nullptr;
    if (!frame) return;
    // The box's edges are inclusive, hence the + 1: 24 to 93 is 70 pixels wide, 4 to 20 is 17
    // high.
    const int32_t boxW = keyBox.right - keyBox.left + 1, boxH = keyBox.bottom - keyBox.top + 1;
    Bitmap16 bar(static_cast<uint16_t>(boxW), static_cast<uint16_t>(boxH));
    CGumpManager* manager = CGumpManager::Live();
    const bool focused = manager && manager->focus == this;
    DrawThreePieceBar(focused ? kFocusedKeyBarArt : kKeyBarArt, bar);
    for (int32_t row = 0; row < boxH && keyBox.top + row < frame->height; ++row) {
        // The copy stops at the frame's right edge, and the loop's condition at its bottom, so a
        // small row's picture is not overrun.
        const int32_t n = std::min<int32_t>(boxW, frame->width - keyBox.left);
        std::copy_n(bar.Pixels() + row * boxW, n,
                    frame->Pixels() + (keyBox.top + row) * frame->width + keyBox.left);
    }
    if (!keyData || !g_FontTable.Exists()) return;
    char text[kKeyNameBufferSize];
    platform::KeyNameText(keyData, text, sizeof text);
    int32_t w = 0, h = 0, baseline = 0;
    g_FontTable->GetTextExtent(kRowFont, text, &w, &h, &baseline);
    g_FontTable->DrawText(keyBox.left + 2, keyBox.top + baseline + 2, kRowFont, kRowHue, text,
                          frame->Pixels(), frame->width,
                          Rect{keyBox.left, keyBox.top, keyBox.right + 1, keyBox.bottom + 1});
}

void CMacroKeyGump::SetKey(uint32_t newVk, uint32_t newKeyData) {
    // The empty last row of a full list: a macro here could never be kept.
    if (list && node == list->lastNode && list->rowCount >= list->capacity) return;
    // keyData has to be stored first: Redraw prints its name, and the list tests it to tell
    // whether the last row became a macro.
    vk = newVk;
    keyData = newKeyData;
    Redraw();
    if (list) list->OnChildChanged(this);
}

int32_t CMacroKeyGump::CommandCount() const {
    int32_t count = 0;
    for (CMacroCmdGump* c = firstCommand; c; c = c->next) ++count;
    return count;
}

CMacroCmdGump* CMacroKeyGump::LastCommand() const {
    CMacroCmdGump* last = firstCommand;
    while (last && last->next) last = last->next;
    return last;
}

void CMacroKeyGump::Activate() {
    for (CToggleControlGump* toggle : {ctrlToggle, altToggle, shiftToggle}) {
        toggle->disabled = 0;
        toggle->SetState();
    }
    deleteButton->visible = 1;
}

void CMacroKeyGump::AddCommand(int32_t code, int32_t argument, const std::string& text) {
    if (!list) return;
    auto* command =
        new CMacroCmdGump(CMacroListGump::kRowX, 0, width, height, this, code, argument, text);
    if (CMacroCmdGump* last = LastCommand()) {
        last->next = command;
        command->prev = last;
    } else {
        firstCommand = command;
    }
    command->AddToParent(list);
    list->Layout();
}

void CMacroKeyGump::RemoveCommand(CMacroCmdGump* command) {
    if (!command || command->keyRow != this || !list) return;
    CMacroCmdGump* last = LastCommand();
    // Decided while the chain is still whole. A full macro whose tenth command has an action has
    // no empty row at its end; removing one leaves 9, so an empty one is added again.
    const bool refill = CommandCount() == kMaxCommands && last && last->Code() != 0;
    (command->prev ? command->prev->next : firstCommand) = command->next;
    if (command->next) command->next->prev = command->prev;
    // A removed top line hands its place to the next command. Without one it goes to the next
    // macro's key row, or in the last macro to the previous command; a null prev there means this
    // key row. This must come before the links are cleared.
    if (list->topCommand == command) {
        list->topCommand = command->next;
        if (!command->next && node && node->next) {
            list->topNode = node->next;
        } else if (!command->next) {
            list->topCommand = command->prev;
        }
    }
    command->next = command->prev = nullptr;
    command->keyRow = nullptr;
    list->Retire(command);
    if (refill) AddCommand(0, 0, "");
    list->Layout();
}

void CMacroKeyGump::OnLButtonDown(int32_t localX, int32_t localY) {
    pressed = 1;
    GumpRef<> self(this);
    if (list) list->BringToFront(false);
    // The row may be gone after BringToFront, so the reference is tested before members are used.
    if (!self) return;
    if (localX >= keyBox.left && localX <= keyBox.right && localY >= keyBox.top &&
        localY <= keyBox.bottom) {
        if (CGumpManager* manager = CGumpManager::Live()) manager->SetFocus(this);
        Redraw();
    }
}

void CMacroKeyGump::OnChildChanged(CGump*) {
    if (list) list->OnChildChanged(this);
}

void DeleteMacroRow(CGump* keyRow) {
    auto* row = static_cast<CMacroKeyGump*>(keyRow);
    // A row already taken out of the list has a null node, which makes a repeated call harmless.
    if (row->list && row->node) row->list->RemoveMacro(row->node);
}
