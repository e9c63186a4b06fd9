/*
 * Registers one handler that copies each message it receives into a shared list in dispatch order;
 * RecordAllHandlers comes first, as it also empties that list.
 */
#include "peer/RecordingHandlers.h"

#include "net/MsgHandlers.h"

namespace {

void Record(MsgReader& msg) {
    DispatchRecord record;
    record.bytes.resize(msg.Length());
    msg.Bytes(0, msg.Length(), record.bytes.data());
    RecordedDispatches().push_back(std::move(record));
}

}  // namespace

void RecordAllHandlers() {
    for (int id = 0x11; id <= 0xA3; ++id) RegisterMsgHandler(static_cast<uint8_t>(id), Record);
    RecordedDispatches().clear();
}

std::vector<DispatchRecord>& RecordedDispatches() {
    static std::vector<DispatchRecord> records;
    return records;
}
