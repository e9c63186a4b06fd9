#include "net/TargetHandlers.h"

#include "net/FieldCursor.h"
#include "world/CMultiPreview.h"
#include "world/TargetCursor.h"

namespace {

// Type at 1 and id at 2, as both requests begin; false when the message is cut short.
bool ArmFromRequest(MsgReader& msg) {
    FieldCursor f(msg, 1);
    const uint8_t type = f.U8();
    const uint32_t id = f.U32();
    if (!f.Ok()) return false;
    ArmServerTarget(type, id);
    return true;
}

}  // namespace

void OnMsgTarget(MsgReader& msg) {
    ArmFromRequest(msg);
}

void OnMsgMultiTarget(MsgReader& msg) {
    FieldCursor f(msg, 18);
    const uint16_t multiId = f.U16();
    const uint16_t dx = f.U16();
    const uint16_t dy = f.U16();
    const uint16_t dz = f.U16();
    if (!f.Ok() || !ArmFromRequest(msg)) return;
    // A multi without an entry leaves the preview empty; the cursor stays armed.
    if (g_MultiPreview.Exists()) g_MultiPreview->LoadMulti(multiId, dx, dy, dz);
}
