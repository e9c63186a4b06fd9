/*
 * Tells single clicks, double clicks and drags on an item gump apart and reports them to an
 * ItemClickClient. Press starts or advances the phase, Move and Idle can turn a held press into a
 * drag, and Release finishes a double click or drag. A single click is reported from Idle, once no
 * second press can follow in time.
 */
#include "ingame/ItemClicks.h"

#include <cstdlib>

#include "gump/CCharDialogGump.h"
#include "gump/CGump.h"
#include "net/CProtocol.h"
#include "net/MsgTable.h"
#include "platform/Clock.h"
#include "shell/CApp.h"
#include "shell/CMouse.h"
#include "world/CItem.h"
#include "world/CPlayer.h"
#include "world/DesktopDoubleClick.h"
#include "world/TargetCursor.h"

namespace {

constexpr int32_t kTargetCursorType = 19;

}  // namespace

uint32_t ItemDoubleClickTime() {
    // Asked for once, on the first call, and kept for the rest of the run.
    static const uint32_t time = DesktopDoubleClickTime();
    return time;
}

void ItemClicks::Press(CGump& gump, int32_t x, int32_t y) {
    held = 1;
    if (phase == kFirst) {
        phase = kSecond;
    } else {
        phase = kFirst;
        firstClickTime = platform::TickCount();
    }
    gump.grabX = x;
    gump.grabY = y;
}

bool ItemClicks::PressInFront(CGump& gump, int32_t x, int32_t y) {
    // Raising the gump may destroy it; false tells the caller not to touch it again.
    GumpRef<> alive(&gump);
    gump.BringToFront(false);
    if (!alive) return false;
    Press(gump, x, y);
    return true;
}

bool ItemClicks::ReleaseAndLetGo(CGump& gump, ItemClickClient& client, int32_t x, int32_t y) {
    GumpRef<> alive(&gump);
    // A double click handler may delete the gump, so capture is released only if it survived.
    Release(client, x, y);
    if (!alive) return false;
    if (g_Mouse.Exists()) g_Mouse->ReleaseCapture(&gump);
    return true;
}

void ItemClicks::Move(CGump& gump, ItemClickClient& client, int32_t x, int32_t y) {
    if (!held) return;
    const int32_t dx = x - gump.grabX, dy = y - gump.grabY;
    if (phase != kNone && (std::abs(dx) > kClickSlack || std::abs(dy) > kClickSlack)) {
        // Past the slack the press is no click any more, whatever it drags.
        dragging = 1;
        // With the phase cleared, further moves skip this branch, so one press does not pick up
        // repeatedly.
        phase = kNone;
        if (client.HasPressed()) return client.PickUp();
    }
    if (!client.HasPressed()) client.MoveWindow(dx, dy);
}

void ItemClicks::Idle(CGump& gump, ItemClickClient& client) {
    if (phase != kFirst || platform::TickCount() - firstClickTime <= ItemDoubleClickTime()) return;
    phase = kNone;
    // Time ran out: a released button means a single click at the press point, a held one starts a
    // drag.
    if (!held) return client.SingleClick(gump.grabX, gump.grabY);
    dragging = 1;
    if (client.HasPressed()) client.PickUp();
}

void ItemClicks::Release(ItemClickClient& client, int32_t x, int32_t y) {
    held = 0;
    // A drag ends without a click. A first click keeps its phase here, so that Idle or a second
    // press can settle it.
    if (dragging) {
        dragging = 0;
        phase = kNone;
    } else if (phase == kSecond) {
        phase = kNone;
        client.DoubleClick(x, y);
    }
}

bool PlayerIsDead() {
    return g_Player && g_Player->IsDead();
}

void ShowItemWindowCursor() {
    if (IsTargetArmed()) {
        if (g_Mouse.Exists()) g_Mouse->SetCursor(kTargetCursorType);
    } else if (g_App.Exists()) {
        g_App->SetCursorForKind(0);
    }
}

void SingleClickItem(CItem& item) {
    // An armed target callback takes the item, and no click is sent to the server.
    if (IsTargetArmed() && g_TargetCursor.targetCallback) {
        g_TargetCursor.targetCallback(&item);
        return;
    }
    uint8_t msg[MsgTable[MsgClick].length];
    CProtocol::BuildMsgClick(msg, item.serial);
    SendToServer(msg);
}
