/*
 * Turns mouse events over the world into clicks, drags and walking by two small state machines,
 * one for each button. A press starts a state, a move of five pixels or, for a first click, the
 * double-click time ends it, and the release or OnIdle then decides what it was, so a plain left
 * click takes effect only once the time has run out. SingleClick, DoubleClick, DragFrom and
 * WalkPathTo carry out the result through server messages, the target cursor, other gumps or the
 * path finder.
 */
#include "world/CMapGump.h"

#include <cstdlib>

#include "gump/CGumpManager.h"
#include "ingame/CStatusGump.h"
#include "net/CConnection.h"
#include "net/CProtocol.h"
#include "platform/Clock.h"
#include "platform/Events.h"
#include "shell/CApp.h"
#include "shell/CMouse.h"
#include "world/BackBufferRing.h"
#include "world/CMultiPreview.h"
#include "world/CPathFinder.h"
#include "world/CPlayer.h"
#include "world/CWalker.h"
#include "world/CWorld.h"
#include "world/CWorldMap.h"
#include "world/CWorldView.h"
#include "world/DesktopDoubleClick.h"
#include "world/Heights.h"
#include "world/TargetCursor.h"

namespace {

constexpr int32_t kDragDistance = 5;  // pixels from the press point in x or y
constexpr uint32_t kVkControl = 0x11, kVkAlt = 0x12;
constexpr int32_t kTargetCursorKind = 19;
constexpr uint32_t kTargetPlace = 1;
constexpr uint16_t kTextHue = 0, kTextFont = 3;
constexpr uint8_t kStatusQuery = 4;
constexpr uint32_t kItemSerialBit = 0x40000000;

void Send(uint8_t* msg) {
    if (g_App.Exists() && g_App->connection) g_App->connection->SendMsg(msg);
}

void SayOverPlayer(const char* text) {
    if (g_Player) g_Player->AddOverheadText(text, kTextHue, kTextFont, nullptr);
}

// Alt without Ctrl: clicks follow mobiles instead of naming or using them.
bool FollowModifier() {
    return platform::IsKeyDown(kVkAlt) && !platform::IsKeyDown(kVkControl);
}

// One axis is enough: 5, 0 is a drag, while 4, 4 is still a click.
bool Far(int32_t dx, int32_t dy) {
    return std::abs(dx) >= kDragDistance || std::abs(dy) >= kDragDistance;
}

// The dynamic object (an item or a mobile) that a pick found, or null.
CItem* DynamicObject(CRenderObj* picked) {
    return picked && picked->IsObject() && picked->IsDynamic() ? static_cast<CItem*>(picked)
                                                               : nullptr;
}

void Follow(const CItem& mobile) {
    g_Player->following = 1;
    g_Player->followedSerial = mobile.serial;
}

void DropMultiPreview() {
    if (!g_MultiPreview.Exists() || !g_MultiPreview->active) return;
    g_MultiPreview->Clear();
    g_MultiPreview->active = 0;
}

// Whether the walker has walked every step it asked for and is not being put right.
bool WalkerSettled() {
    return g_Walker.Exists() && !g_Walker->resync && g_Walker->walked == g_Walker->pending;
}

// The player keeps walking towards the pointer.
void WalkTowardPointer() {
    if (g_Walker.Exists() && g_Mouse.Exists()) g_Walker->WalkToward(g_Mouse->GetPointerDirection());
}

// Where the player will stand once the steps asked for are walked: the terrain map's centre
// moved by every move that the server has not yet confirmed.
void PathStart(int32_t& x, int32_t& y, int32_t& z) {
    x = g_WorldMap.Exists() ? g_WorldMap->centreX : 0;
    y = g_WorldMap.Exists() ? g_WorldMap->centreY : 0;
    z = g_WorldMap.Exists() ? g_WorldMap->centreZ : 0;
    // Turns and confirmed records add nothing. Offsets add up, but z is absolute, so the last
    // unconfirmed move sets it: from 100, 100, two moves of 1, 0 to heights 3 and 5 give 102, 100
    // at 5.
    for (int32_t i = 0; i < g_Walker->pending && i < kMaxPendingSteps; ++i) {
        const WalkRecord& r = g_Walker->records[i];
        if (r.confirmed || !r.IsMove()) continue;
        x += kStepX[r.direction & 7];
        y += kStepY[r.direction & 7];
        z = r.z;
    }
}

}  // namespace

CMapGump::CMapGump() {
    name = "map gump";
    width = kViewWidth;
    height = kViewHeight;
    doubleClickTime = DesktopDoubleClickTime();
}

bool CMapGump::HitTest(int32_t localX, int32_t localY) {
    return localX >= 0 && localX < kViewWidth && localY >= 0 && localY < kViewHeight;
}

void CMapGump::OnLButtonDown(int32_t px, int32_t py) {
    DropMultiPreview();
    leftDown = 1;
    // The release of a status bar pulled off a mobile went to the bar: that drag is over.
    dragging = 0;
    grabX = px;
    grabY = py;
    // A second press while the first click still waits makes a double click and leaves
    // pressedSerial as the first press set it.
    if (leftState == 1) {
        leftState = 2;
        return;
    }
    leftState = 1;
    firstClickTime = platform::TickCount();
    const CItem* pressed = DynamicObject(PickAt(px, py));
    // The serial is kept rather than the pointer, as the object may be released before the second
    // click.
    pressedSerial = pressed ? pressed->serial : 0;
}

void CMapGump::OnLButtonUp(int32_t px, int32_t py) {
    leftDown = 0;
    // The release after a drag only resets the state; it is not taken for a click.
    if (dragging) {
        dragging = 0;
        leftState = 0;
        dragTried = 0;
        if (g_Mouse.Exists()) g_Mouse->ReleaseCapture(this);
        return;
    }
    if (leftState == 2) {
        leftState = 0;
        // The object of the first press is preferred, so a mobile that has walked on is still the
        // one meant; the spot under the pointer serves when there was none or it has gone.
        CRenderObj* object =
            pressedSerial && g_World.Exists() ? g_World->FindObject(pressedSerial) : nullptr;
        DoubleClick(object ? object : PickAt(px, py));
        pressedSerial = 0;
    } else if (!dragTried && leftState == 0) {
        SingleClick(px, py);
    }
    dragTried = 0;
    if (g_Mouse.Exists()) g_Mouse->ReleaseCapture(this);
}

void CMapGump::OnRButtonDown(int32_t px, int32_t py) {
    rightDown = 1;
    if (rightState == 0) {
        rightState = 1;
        rightClickTime = platform::TickCount();
    } else {
        rightState = 2;
    }
    rightPressX = px;
    rightPressY = py;
    // Outlives a quick release, so that OnIdle still asks for one step when the button is up again
    // before the next idle call.
    walkPending = 1;
}

void CMapGump::OnRButtonUp(int32_t px, int32_t py) {
    rightDown = 0;
    if (rightState == 2) {
        rightState = 0;
        WalkPathTo(px, py);
    } else if (walkPending && rightState == 0 && WalkerSettled()) {
        // The step is asked for here at once, and clearing the flag keeps OnIdle from asking
        // again.
        walkPending = 0;
        WalkTowardPointer();
    }
    if (!g_Mouse.Exists()) return;
    CGump* capture = g_Mouse->captureGump.Get();
    if (capture && !capture->IsDragGump()) g_Mouse->ReleaseCapture(capture);
}

void CMapGump::OnMouseOver(int32_t px, int32_t py) {
    if (g_Mouse.Exists()) g_Mouse->SetCursor(IsTargetArmed() ? kTargetCursorKind : 0);
    pointerX = px;
    pointerY = py;
}

void CMapGump::OnMouseMove(int32_t px, int32_t py) {
    if (rightDown && rightState != 0 && Far(px - rightPressX, py - rightPressY)) rightState = 0;
    if (leftDown && leftState != 0 && Far(px - grabX, py - grabY)) {
        // Set before the call, because DragFrom clears it again for a dead player or once an item
        // is picked up.
        dragging = 1;
        leftState = 0;
        DragFrom(grabX, grabY);
    }
    pointerX = px;
    pointerY = py;
}

void CMapGump::OnIdle() {
    if (rightDown || walkPending) {
        walkPending = 0;
        WalkTowardPointer();
    }
    const uint32_t now = platform::TickCount();
    // The unsigned difference stays right when the tick count wraps: 0xFFFFFFF0 to 0x10 is 32 ms.
    if (rightState == 1 && now - rightClickTime > doubleClickTime) rightState = 0;
    if (leftState == 1 && now - firstClickTime > doubleClickTime) {
        leftState = 0;
        pressedSerial = 0;
        // When the time runs out with the button up, it was a single click; with the button still
        // down, the hold counts as a drag from the press point.
        if (!leftDown) {
            SingleClick(grabX, grabY);
        } else {
            dragging = 1;
            DragFrom(grabX, grabY);
        }
    }
}

void CMapGump::SingleClick(int32_t px, int32_t py) {
    if (IsTargetArmed() && g_TargetCursor.targetCallback) {
        CRenderObj* picked =
            g_WorldView.Exists()
                ? g_WorldView->PickObject(px, py, g_TargetCursor.targetType != kTargetPlace)
                : nullptr;
        // Called even when the pick found nothing, so the callback must accept null.
        g_TargetCursor.targetCallback(picked);
        return;
    }
    DropMultiPreview();
    CRenderObj* picked = PickAt(px, py);
    if (!picked || !picked->IsObject()) return;
    if (FollowModifier() && picked->IsMobile()) {
        if (!g_Player) return;
        if (!picked->IsPlayer()) {
            SayOverPlayer("Now following.");
            Follow(*static_cast<CItem*>(picked));
            return;
        }
        SayOverPlayer(g_Player->following ? "Stopped following." : "Not following.");
        g_Player->following = 0;
        if (g_PathFinder.Exists() && g_PathFinder->active) g_PathFinder->FreePathLists();
        return;
    }
    if (const CItem* item = DynamicObject(picked)) {
        uint8_t msg[8];
        CProtocol::BuildMsgClick(msg, item->serial);
        Send(msg);
        return;
    }
    // What is left is not dynamic and has no serial to put in a message.
    GetObjectLabel(static_cast<CObject*>(picked));
}

void CMapGump::DoubleClick(CRenderObj* picked) {
    CItem* object = DynamicObject(picked);
    if (!object || !g_Player) return;
    uint8_t msg[16];
    if (FollowModifier() && object->IsMobile()) {
        if (!object->IsPlayer()) {
            SayOverPlayer("Now following mobile.");
            Follow(*object);
        }
        CProtocol::BuildMsgGroup(msg, g_Player->serial, object->serial);
        Send(msg);
        return;
    }
    if (IsTargetArmed()) return;
    // The order matters: the player and, outside war mode, other mobiles are used here, so the
    // attack below is reached only in war mode and never for the player.
    if (object->IsPlayer() || (object->IsMobile() && !g_Player->warMode)) {
        CProtocol::BuildMsgUse(msg, object->serial);
        Send(msg);
    } else if (object->serial & kItemSerialBit) {
        UseObject(object);
    } else if (object->IsMobile()) {
        CProtocol::BuildMsgAttackRequest(msg, object->serial);
        Send(msg);
    }
}

void CMapGump::DragFrom(int32_t px, int32_t py) {
    dragTried = 1;
    if (!g_Player || g_Player->IsDead()) {
        dragging = 0;
        leftState = 0;
        return;
    }
    CItem* object = DynamicObject(PickAt(px, py));
    // With nothing to drag, dragging stays set, and the release is then swallowed instead of
    // becoming a click.
    if (!object) return;
    if (object->IsMobile()) {
        // The mobile's status bar, not any other of its windows.
        CStatusGump* status = FindStatusGump(object);
        if (!status && g_GumpManager.Exists()) {
            status = new CStatusGump(object, true);
            status->AddToParent(nullptr);
        }
        if (status) {
            status->Hold();
            // The bar is held at its middle, at 75 for a width of 150, and the capture sends
            // further mouse input to it and not here.
            status->grabX = status->minimisedWidth / 2;
            status->grabY = status->minimisedHeight / 2;
            if (g_Mouse.Exists()) g_Mouse->captureGump = status;
        }
        uint8_t msg[16];
        CProtocol::BuildMsgMobileQuery(msg, kStatusQuery, object->serial);
        Send(msg);
        return;
    }
    // One pick-up at a time: while another is pending, or when the item is not movable, the drag
    // moves nothing.
    if (g_World.Exists() && !g_World->pickUpPending && object->IsMovable()) {
        BeginDrag(object, 0);
        dragging = 0;
        leftState = 0;
    }
}

void CMapGump::WalkPathTo(int32_t px, int32_t py) {
    // No path is sought while one is being walked, while steps are still outstanding or while the
    // walker is being put right.
    if (!g_Walker.Exists() || !g_PathFinder.Exists() || g_PathFinder->active || g_Walker->resync ||
        g_Walker->walked < g_Walker->pending)
        return;
    const CRenderObj* goal =
        g_WorldView.Exists() ? g_WorldView->PickObject(px, py, false) : nullptr;
    if (!goal) return;
    int32_t x, y, z;
    PathStart(x, y, z);
    PathNode* reached =
        g_PathFinder->FindPath(x, y, z, goal->x, goal->y, goal->z, kPathNodeLimit, 0);
    // The second search runs only when the first finds nothing, and differs in its last argument
    // alone.
    if (!reached)
        reached = g_PathFinder->FindPath(x, y, z, goal->x, goal->y, goal->z, kPathNodeLimit, 1);
    if (!reached) {
        SayOverPlayer("Can't get there");
        g_PathFinder->FreePathLists();
        return;
    }
    g_PathFinder->TakePath(reached);
    SayOverPlayer("Pathfinding!");
}
