/*
 * Turns the player's pick, or a cancel, into the target message. Both entry points fill a
 * TargetAnswer and hand it to SendTarget, which adds the request's id from g_App->targetId, sends
 * the message when there is a connection and then ends the target mode. A null pick returns before
 * that, so the target stays armed.
 */
#include "net/TargetResponse.h"

#include "net/BuildCheck.h"
#include "net/CConnection.h"
#include "net/MsgTable.h"
#include "net/MsgWriter.h"
#include "shell/CApp.h"
#include "world/CItem.h"
#include "world/TargetCursor.h"

namespace {

constexpr uint8_t kTargetObject = 0;
constexpr uint8_t kTargetPlace = 1;

struct TargetAnswer {
    uint8_t type;
    uint32_t serial;
    uint16_t x, y, z, graphic;
};

void SendTarget(const TargetAnswer& answer) {
    uint8_t msg[MsgTable[MsgTarget].length];
    StartMsg(msg, MsgTarget);
    PutMsgU8(msg, answer.type);
    PutMsgU32(msg, g_App->targetId);
    PutMsgU32(msg, answer.serial);
    PutMsgU16(msg, answer.x);
    PutMsgU16(msg, answer.y);
    PutMsgU16(msg, answer.z);
    PutMsgU16(msg, answer.graphic);
    CheckFixedMsgLength(msg);
    if (g_App->connection) g_App->connection->SendMsg(msg);
    ClearTargetMode();
}

}  // namespace

void SendTargetResponse(CRenderObj* picked) {
    if (!picked) return;
    const auto x = static_cast<uint16_t>(picked->x);
    const auto y = static_cast<uint16_t>(picked->y);
    const auto z = static_cast<uint16_t>(picked->z);
    const uint16_t graphic = picked->IsObject() ? static_cast<const CObject*>(picked)->graphic : 0;
    if (picked->IsLand()) {
        SendTarget({kTargetPlace, 0, x, y, z, 0});
    } else if (picked->IsDynamic()) {
        // A dynamic that is not an object has no serial to read, so it answers with 0.
        const uint32_t serial = picked->IsObject() ? static_cast<const CItem*>(picked)->serial : 0;
        SendTarget({kTargetObject, serial, x, y, z, graphic});
    } else {
        // A static is a place that shows a graphic.
        SendTarget({kTargetPlace, 0, x, y, z, graphic});
    }
}

void SendTargetCancel() {
    // The cancel is an object answer with serial 0 and both x and y at 0xFFFF.
    SendTarget({kTargetObject, 0, 0xFFFF, 0xFFFF, 0, 0});
}
