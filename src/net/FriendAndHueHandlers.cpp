// The server's friend lists and its dye request.
#include <cstring>

#include "gump/CGumpManager.h"
#include "ingame/CClientCfgGump.h"
#include "ingame/CHueGump.h"
#include "net/BuildLimits.h"
#include "net/WorldHandlers.h"
#include "shell/CApp.h"

namespace {

enum : uint8_t { kPermitAll = 0, kPermitEntries = 1, kFriendEntries = 2, kFriendStatus = 3 };
constexpr uint32_t kEntriesOffset = 5;

// Null when there is no gump manager or the options window is not open. OnMsgFriendList stores the
// lists in either case and refreshes the rows only when there is a window.
CClientCfgGump* OpenOptions() {
    CGumpManager* manager = CGumpManager::Live();
    return manager ? static_cast<CClientCfgGump*>(manager->clientCfgGump.Get()) : nullptr;
}

// n entries of a zero-terminated name and a serial, each read within the message; an entry
// that would run past its end ends the list there. Returns how many were stored.
int32_t ReadEntries(MsgReader& msg, uint32_t count, char (*names)[kNameSize], uint32_t* serials) {
    uint32_t at = kEntriesOffset;
    int32_t stored = 0;
    for (uint32_t i = 0; i < count; ++i) {
        uint32_t end = at;
        uint8_t byte = 1;
        while (msg.U8(end, byte) && byte != 0) ++end;
        uint32_t serial = 0;
        if (byte != 0 || !msg.U32(end + 1, serial)) break;
        // Entries beyond kMaxFriends are still walked but not stored, which keeps both arrays
        // within bounds whatever count was sent.
        if (stored < kMaxFriends) {
            msg.Text(at, end - at + 1, names[stored], kNameSize);
            serials[stored] = serial;
            ++stored;
        }
        // Steps over the terminator and the serial: "Bob" at 5 has its zero at 8 and its serial at
        // 9 to 12, so the next entry starts at 13.
        at = end + 5;
    }
    return stored;
}

}  // namespace

void OnMsgHuePicker(MsgReader& msg) {
    uint32_t serial = 0;
    uint16_t echo = 0, graphic = 0;
    if (!msg.U32(1, serial) || !msg.U16(5, echo) || !msg.U16(7, graphic)) return;
    // Without a live gump manager there is nothing to hold the window, so the request is dropped.
    if (!CGumpManager::Live()) return;
    (new CHueGump(serial, echo, graphic))->AddToParent(nullptr);
}

void OnMsgFriendList(MsgReader& msg) {
    uint8_t subType = 0, count = 0;
    if (!msg.U8(3, subType)) return;
    CApp& app = *g_App;
    // Handled before the count is read, because this form needs no count and may end after its
    // subtype.
    if (subType == kPermitAll) {
        app.permitAll = 1;
        return;
    }
    if (!msg.U8(4, count)) return;
    CClientCfgGump* options = OpenOptions();
    switch (subType) {
        case kPermitEntries:
            app.permitAll = 0;
            app.permitCount = ReadEntries(msg, count, app.permitNames, app.permitSerials);
            if (options) options->RebuildPermitRows();
            return;
        case kFriendEntries:
            app.friendCount = ReadEntries(msg, count, app.friendNames, app.friendSerials);
            for (uint32_t& online : app.friendOnline) online = 0;
            if (options) options->RebuildFriendRows();
            return;
        case kFriendStatus:
            // One byte per friend, in list order. The count can reach 255, so the array size
            // limits the loop too; a short message leaves the remaining friends as they were.
            for (uint32_t i = 0; i < count && i < static_cast<uint32_t>(kMaxFriends); ++i) {
                uint8_t flag = 0;
                if (!msg.U8(kEntriesOffset + i, flag)) break;
                app.friendStatus[i] = flag != 0;
            }
            if (options) options->RecolourFriends();
            return;
        default:
            return;
    }
}
