#include "net/TargetResponse.h"

#include "net/BuildCheck.h"
#include "net/CConnection.h"
#include "net/MsgTable.h"
#include "net/MsgWriter.h"
#include "shell/CApp.h"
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

void SendTargetResponse(const TargetObject* object) {
    if (!object) return;
    const TargetObject& o = *object;
    uint16_t x = static_cast<uint16_t>(o.X());
    uint16_t y = static_cast<uint16_t>(o.Y());
    uint16_t z = static_cast<uint16_t>(o.Z());
    if (o.IsLand()) {
        SendTarget({kTargetPlace, 0, x, y, z, 0});
    } else if (o.IsDynamic()) {
        SendTarget({kTargetObject, o.Serial(), x, y, z, o.Graphic()});
    } else {
        // A static is a place that shows a graphic.
        SendTarget({kTargetPlace, 0, x, y, z, o.Graphic()});
    }
}

void SendTargetCancel() {
    SendTarget({kTargetObject, 0, 0xFFFF, 0xFFFF, 0, 0});
}
