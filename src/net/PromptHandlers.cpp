/*
 * Turns three variable-length messages into a sign, a text entry window and a name for a waiting
 * field. Each handler reads its fixed fields with a cursor that starts at 3, behind the id and
 * length, then takes the text from the reader at the cursor's offset.
 */
#include "net/PromptHandlers.h"

#include <vector>

#include "gump/CGumpManager.h"
#include "gump/CInputControlGump.h"
#include "gump/CSignGump.h"
#include "gump/CTextEntryGump.h"
#include "net/FieldCursor.h"
#include "net/HandlerObjects.h"
#include "world/CItem.h"

namespace {

constexpr int32_t kSignX = 100, kSignY = 100;

bool SignOfOwnerOpen(CRenderObj* owner) {
    for (CGump* g = g_GumpManager->head; g; g = g->next)
        if (g->IsSignGump() && g->owner == owner) return true;
    return false;
}

}  // namespace

void OnMsgOpenSign(MsgReader& msg) {
    FieldCursor f(msg, 3);
    const uint32_t serial = f.U32();
    const uint16_t art = f.U16();
    // The inner read moves the cursor past the length before Skip moves it over the text.
    f.Skip(f.U16());  // the first text is not shown
    const uint16_t textLength = f.U16();
    // The length is tested before the buffer is sized, so a text longer than the bytes left drops
    // the message.
    if (!f.Ok() || textLength > f.Left() || !g_GumpManager.Exists()) return;
    std::vector<char> text(textLength + 1u);
    msg.Text(f.Offset(), textLength, text.data(), textLength + 1u);
    CItem* owner = serial ? FindAnyObject(serial) : nullptr;
    // With serial 0 or an unknown one there is no owner, and the sign opens without a search for
    // an earlier one.
    if (owner && SignOfOwnerOpen(owner)) return;
    (new CSignGump(kSignX, kSignY, art, 0, text.data(), owner))->AddToParent(nullptr);
}

void OnMsgTextPrompt(MsgReader& msg) {
    FieldCursor f(msg, 3);
    const uint32_t value = f.U32();
    f.Skip(1);
    if (!f.Ok() || f.Offset() > msg.Length() || !g_GumpManager.Exists()) return;
    char prompt[CInputControlGump::kMaxText + 1];
    msg.Text(f.Offset(), f.Left(), prompt, sizeof prompt);
    (new CTextEntryGump(value, true, prompt))->AddToParent(nullptr);
}

void OnMsgMobileName(MsgReader& msg) {
    FieldCursor f(msg, 3);
    f.U32();  // the mobile's serial: the waiting field knows its mobile
    if (!f.Ok()) return;
    char name[CInputControlGump::kMaxText + 1];
    msg.Text(f.Offset(), f.Left(), name, sizeof name);
    CInputControlGump::OnMobileName(name);
}
