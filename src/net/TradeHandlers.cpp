/*
 * Opens, updates and closes trade windows as the action byte of the message tells. The serial
 * changes its role with the action: it names the partner at the start, and afterwards a container
 * through which TradeOfContainer finds the window. The two values after it are the own and the
 * other side's serials at the start, and the accept states later.
 */
#include "net/TradeHandlers.h"

#include "gump/CCharDialogGump.h"
#include "ingame/CTradeGump.h"
#include "net/CProtocol.h"
#include "net/FieldCursor.h"
#include "net/HandlerObjects.h"
#include "shell/WordLists.h"
#include "world/CMobile.h"

namespace {

enum TradeAction : uint8_t { kStart = 0, kCancel = 1, kAcceptStates = 2 };
// The name follows the fixed fields: 3 + 1 + 4 + 4 + 4 + 1 = 17.
constexpr uint32_t kNameOffset = 17;
constexpr int32_t kSecureTradeLength = 17;

void StartTrade(MsgReader& msg, uint32_t partnerSerial, uint32_t own, uint32_t theirs, bool named) {
    CMobile* partner = FindMobile(partnerSerial);
    if (!partner) return;
    if (IsIgnored(partnerSerial)) {
        uint8_t cancel[kSecureTradeLength];
        // An ignored partner gets a cancel for the own side, and no window opens.
        CProtocol::BuildMsgSecureTrade(cancel, kCancel, own, 0, 0);
        SendToServer(cancel);
        return;
    }
    // The name runs to its zero or the end of the message, cut to the window's field.
    char name[CTradeGump::kNameSize] = {};
    // A message of 30 bytes leaves 13 for the name; one of exactly 17 has none, and the window
    // gets null.
    const bool hasName = named && msg.Length() > kNameOffset &&
                         msg.Text(kNameOffset, msg.Length() - kNameOffset, name, sizeof name);
    auto* trade = new CTradeGump(partner, own, theirs, hasName ? name : nullptr);
    trade->AddToParent(nullptr);
}

}  // namespace

void OnMsgSecureTrade(MsgReader& msg) {
    FieldCursor f(msg, 3);
    const uint8_t action = f.U8();
    const uint32_t serial = f.U32();
    const uint32_t a = f.U32();
    const uint32_t b = f.U32();
    const uint8_t nameFlag = f.U8();
    if (!f.Ok()) return;
    switch (action) {
        case kStart:
            return StartTrade(msg, serial, a, b, nameFlag != 0);
        case kCancel:
            if (CTradeGump* trade = TradeOfContainer(serial)) delete trade;
            return;
        case kAcceptStates:
            if (CTradeGump* trade = TradeOfContainer(serial))
                trade->SetAcceptStates(a != 0, b != 0);
            return;
        default:
            return;
    }
}
