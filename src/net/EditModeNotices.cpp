// Edit mode, the edit-data listener and the edit-mode messages that only carry data for edit
// tools: each is turned to host order and handed to the listener.
#include <algorithm>

#include "net/ConnectionSettings.h"
#include "net/EditModeHandlers.h"
#include "net/FieldCursor.h"
#include "net/HostOrderBuffer.h"

namespace {

EditDataListener* g_EditDataListener = nullptr;

constexpr uint32_t kRecord3FBytes = 7;
constexpr uint32_t kMaxMsgBytes = 0xFFFF;

template <uint32_t Capacity>
void Notify(EditDataKind kind, uint32_t number, const HostOrderBuffer<Capacity>& body) {
    NotifyEditData(kind, number, body.Data(), body.Size());
}

}  // namespace

bool InEditMode() {
    return FixedGameServer() != nullptr;
}

void SetEditDataListener(EditDataListener* listener) {
    g_EditDataListener = listener;
}

void NotifyEditData(EditDataKind kind, uint32_t number, const uint8_t* data, uint32_t size) {
    if (g_EditDataListener) g_EditDataListener->OnEditData(kind, number, data, size);
}

// 1: number; 5: eight u32. The listener hears the number with the eight values.
void OnMsgEditData3E(MsgReader& msg) {
    if (!InEditMode()) return;
    FieldCursor f(msg, 1);
    const uint32_t number = f.U32();
    HostOrderBuffer<32> values;
    for (int i = 0; i < 8; ++i) values.U32(f.U32());
    if (f.Ok()) Notify(EditDataKind::kData3E, number, values);
}

// 3: number; 7: record count; 11: a value; 15: the records, 7 bytes each (u16, three bytes,
// u16), as many as the count says and the message holds. The listener hears the number with
// the count of records read, the value and the records; then the number alone.
void OnMsgEditData3F(MsgReader& msg) {
    if (!InEditMode()) return;
    FieldCursor f(msg, 3);
    const uint32_t number = f.U32();
    uint32_t count = f.U32();
    const uint32_t value = f.U32();
    if (!f.Ok()) return;
    count = std::min(count, f.Left() / kRecord3FBytes);
    static HostOrderBuffer<kMaxMsgBytes> body;
    body.Clear();
    body.U32(count);
    body.U32(value);
    for (uint32_t i = 0; i < count; ++i) {
        body.U16(f.U16());
        body.Bytes(msg, f, 3);
        body.U16(f.U16());
    }
    if (!f.Ok() || !body.Ok()) return;
    Notify(EditDataKind::kData3F, number, body);
    NotifyEditData(EditDataKind::kData3F, number);
}

// 1: number; 5: 64 cells of u16 and u8; 197: a value. The listener hears the number with the
// body after it, then the number alone.
void OnMsgEditData40(MsgReader& msg) {
    if (!InEditMode()) return;
    FieldCursor f(msg, 1);
    const uint32_t number = f.U32();
    HostOrderBuffer<64 * 3 + 4> body;
    for (int i = 0; i < 64; ++i) {
        body.U16(f.U16());
        body.U8(f.U8());
    }
    body.U32(f.U32());
    if (!f.Ok()) return;
    Notify(EditDataKind::kData40, number, body);
    NotifyEditData(EditDataKind::kData40, number);
}

// 1: number; 5: a value; 9: 544 bytes. The listener hears the number with the value and the
// bytes, then the number alone.
void OnMsgEditData43(MsgReader& msg) {
    if (!InEditMode()) return;
    FieldCursor f(msg, 1);
    const uint32_t number = f.U32();
    HostOrderBuffer<4 + 544> body;
    body.U32(f.U32());
    body.Bytes(msg, f, 544);
    if (!f.Ok() || !body.Ok()) return;
    Notify(EditDataKind::kData43, number, body);
    NotifyEditData(EditDataKind::kData43, number);
}

// 1: number; 5: a value; 9: eight rows of a map block, which nothing reads. The listener hears
// the number with the value, then the number alone.
void OnMsgEditMapBlock(MsgReader& msg) {
    if (!InEditMode()) return;
    FieldCursor f(msg, 1);
    const uint32_t number = f.U32();
    HostOrderBuffer<4> value;
    value.U32(f.U32());
    if (!f.Ok()) return;
    Notify(EditDataKind::kMapBlock, number, value);
    NotifyEditData(EditDataKind::kMapBlock, number);
}

// 1: number. The listener hears the number alone.
void OnMsgEditData45(MsgReader& msg) {
    if (!InEditMode()) return;
    FieldCursor f(msg, 1);
    const uint32_t number = f.U32();
    if (f.Ok()) NotifyEditData(EditDataKind::kData45, number);
}
