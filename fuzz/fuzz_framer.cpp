// Feeds arbitrary bytes to the framer and the dispatcher, in chunks whose size the first byte
// chooses, with recording handlers: every dispatched message must be whole, the buffer counts
// must stay inside the buffer, and framing must always leave room to receive more.
#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "net/CConnection.h"
#include "net/MsgTable.h"
#include "peer/RecordingHandlers.h"
#include "shell/CApp.h"

namespace {

CConnection& TheConnection() {
    static CConnection* connection = [] {
        g_App.Construct();
        g_App->connection = new CConnection;
        return g_App->connection;
    }();
    return *connection;
}

void Check(bool ok) {
    if (!ok) std::abort();
}

void CheckWhole(const DispatchRecord& record) {
    const std::vector<uint8_t>& msg = record.bytes;
    Check(!msg.empty() && MsgIdKnown(msg[0]));
    if (!MsgIsVariable(msg[0])) return Check(msg.size() == MsgTable[msg[0]].length);
    uint16_t length;
    Check(msg.size() >= 3);
    std::memcpy(&length, msg.data() + 1, sizeof length);
    Check(length == msg.size());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    CConnection& c = TheConnection();
    c.Empty();
    RecordAllHandlers();
    size_t chunk = data[0] >= 0xF0 ? kConnectionBufferSize : data[0] % 97u + 1u;
    ++data;
    --size;
    while (size > 0) {
        Check(c.ReceiveRoomSize() > 0);
        size_t n = std::min({chunk, size, static_cast<size_t>(c.ReceiveRoomSize())});
        std::memcpy(c.ReceiveRoom(), data, n);
        c.AcceptReceived(static_cast<int32_t>(n));
        c.SplitMsgs();
        Check(c.heldBytes >= 0 && c.heldBytes <= c.receiveFill &&
              c.receiveFill <= kConnectionBufferSize);
        data += n;
        size -= n;
    }
    for (const DispatchRecord& record : RecordedDispatches()) CheckWhole(record);
    return 0;
}
