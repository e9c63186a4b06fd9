// The player's own position, the walker's acknowledgements and refusals, the server's moves and
// the answers to a pick-up.
#include <array>
#include <iterator>

#include "gump/CGump.h"
#include "ingame/CTextInput.h"
#include "net/FieldCursor.h"
#include "net/HandlerObjects.h"
#include "net/WorldHandlers.h"
#include "shell/CApp.h"
#include "world/CContainer.h"
#include "world/CCorpse.h"
#include "world/CMapItem.h"
#include "world/CPathFinder.h"
#include "world/CPlayer.h"
#include "world/CWalker.h"
#include "world/CWorld.h"
#include "world/CWorldMap.h"
#include "world/ObjectPlacement.h"

namespace {

constexpr uint16_t kSystemHue = 0;
constexpr uint16_t kSystemFont = 3;

// Indexed by the reason byte of the refusal, so the order matters. A reason of 5 or more puts the
// item back without a line.
const char* const kPickUpRefusals[] = {
    "You can not pick that up.",
    "That is too far away.",
    "That is out of sight.",
    "That item does not belong to you.  You'll have to steal it.",
    "You are already holding an item.",
};

// Builds a new object from the drag record, with the class chosen by the graphic: corpse, map, or
// whatever MakeItem picks. The frame offset is narrowed to a signed byte, so 0xFF counts as -1.
CItem* MakeDraggedItem(const DragRecord& drag) {
    const int8_t frameOffset = static_cast<int8_t>(drag.frameOffset);
    if (drag.graphic == kCorpseGraphic) return new CCorpse(drag.serial, drag.graphic);
    if (IsMapGraphic(drag.graphic)) return new CMapItem(drag.serial, drag.graphic, frameOffset);
    return MakeItem(drag.serial, drag.graphic, frameOffset);
}

// The refused item goes back where it was picked up from: on its wearer, into its container or
// onto the ground. Only a recorded drag is put back, once.
void PutDraggedItemBack() {
    DragRecord& drag = g_World->drag;
    if (drag.serial == 0) return;
    CItem* item = MakeDraggedItem(drag);
    item->hue = drag.hue;
    item->amount = drag.amount;
    item->statusFlags = drag.statusFlags;
    // A serial of 0 means the item had no such holder and is not looked up. The wearer goes first,
    // then a container, and the ground takes what is left.
    CMobile* wearer = drag.wearerSerial ? FindMobile(drag.wearerSerial) : nullptr;
    CItem* holder = drag.containerSerial ? FindAnyObject(drag.containerSerial) : nullptr;
    if (wearer) {
        ReinsertAround(*wearer, [&] { item->Equip(wearer, drag.layer); });
    } else if (holder && holder->IsContainer()) {
        CContainer::AddItem(item, static_cast<CContainer*>(holder), drag.x, drag.y, drag.z);
    } else {
        PlaceObject(item, PackXY(drag.x, drag.y), drag.z);
    }
    // Sets the recorded serial to 0, which makes a second refusal return early instead of creating
    // the item twice.
    drag = DragRecord{};
}

}  // namespace

void OnMsgPlayerUpdate(MsgReader& msg) {
    FieldCursor f(msg, 1);
    const uint32_t serial = f.U32();
    const uint16_t body = f.U16();
    // One byte between body and hue is passed over; without the skip all later fields would be
    // read one byte early.
    f.Skip(1);
    const uint16_t hue = f.U16();
    const uint8_t statusFlags = f.U8();
    const uint16_t x = f.U16();
    const uint16_t y = f.U16();
    const uint16_t map = f.U16();
    const uint8_t direction = f.U8();
    const int8_t z = f.I8();
    if (!f.Ok()) return;
    if (!IsPlayerSerial(serial)) {
        // Told as a system line: a box would hold up the whole program until it is closed.
        ShowSystemMessage(kSystemHue, kSystemFont, "Z change received for non-player object");
        return;
    }
    if (!g_Player) return;
    if (g_Walker.Exists()) g_Walker->resync = 0;
    if (g_WorldMap.Exists()) g_WorldMap->SetCenter(x, y, z, map);
    CPlayer& player = *g_Player;
    // The player leaves the old cell while x and y still hold the old place, and enters the new
    // one only after the position is set and the height fitted. Changing the coordinates first
    // could leave the object filed under a cell it no longer stands in.
    if (player.inCell) player.RemoveFromCell();
    player.x = static_cast<int16_t>(x);
    player.y = static_cast<int16_t>(y);
    player.z = z;
    player.graphic = body & kGraphicMask;
    player.direction = direction;
    player.FitZ();
    player.InsertIntoCell();
    player.hue = hue;
    player.statusFlags = statusFlags;
    // Passes -1 for the sequence and the position, where a refused step passes the server's real
    // values; the player's own fields were already set above.
    if (g_Walker.Exists()) g_Walker->SetPlayerPosition(-1, -1, -1, -1);
}

void OnMsgMoveReject(MsgReader& msg) {
    FieldCursor f(msg, 1);
    const uint8_t sequence = f.U8();
    const uint16_t x = f.U16();
    const uint16_t y = f.U16();
    const uint8_t direction = f.U8();
    const int8_t z = f.I8();
    if (!f.Ok()) return;
    // The walker gets the refused step's sequence along with the position to go back to. The
    // facing is set afterwards, so the server's direction is the one that stands.
    if (g_Walker.Exists()) g_Walker->SetPlayerPosition(sequence, x, y, z);
    if (g_Player) g_Player->direction = direction;
}

void OnMsgMoveAck(MsgReader& msg) {
    uint8_t sequence = 0;
    // The field is read first; a message without a sequence never reaches the walker.
    if (msg.U8(1, sequence) && g_Walker.Exists()) g_Walker->OnWalkAck(sequence);
}

void OnMsgForcedStep(MsgReader& msg) {
    uint8_t direction = 0;
    if (msg.U8(1, direction) && g_Walker.Exists()) g_Walker->ServerStep(direction);
}

void OnMsgPathfind(MsgReader& msg) {
    FieldCursor f(msg, 1);
    const uint16_t x = f.U16();
    const uint16_t y = f.U16();
    // A height below the ground comes as a negative number in the 16 bits.
    const int16_t z = static_cast<int16_t>(f.U16());
    if (f.Ok() && g_PathFinder.Exists()) g_PathFinder->PathfindTo(x, y, z);
}

void OnMsgWorldBounds(MsgReader& msg) {
    // Reading starts at offset 7, so bytes 1 to 6 are not used. The map is at 7 and the bounds at
    // 8, 10, 12 and 14.
    FieldCursor f(msg, 7);
    const uint8_t map = f.U8();
    std::array<uint16_t, 4> bounds;
    for (uint16_t& bound : bounds) bound = f.U16();
    if (!f.Ok()) return;
    if (g_WorldMap.Exists()) {
        g_WorldMap->bounds = bounds;
        // Only the map number is taken from the message; -1 stands where a position would go.
        g_WorldMap->SetCenter(-1, -1, -1, map);
    }
    g_WorldEnteredFlag = 1;
}

void OnMsgPickUpReject(MsgReader& msg) {
    uint8_t reason = 0;
    if (!msg.U8(1, reason) || !g_World.Exists()) return;
    // The item is restored from the drag record before the dragged picture is deleted and the
    // pending mark cleared. With no recorded drag, the picture and the mark are still cleared.
    PutDraggedItemBack();
    if (CGump* gump = g_World->dragGump) delete gump;
    g_World->pickUpPending = 0;
    if (reason < std::size(kPickUpRefusals))
        ShowSystemMessage(kSystemHue, kSystemFont, kPickUpRefusals[reason]);
}

// Only ends the wait for an answer; unlike a refusal, it leaves the drag record and the dragged
// picture alone.
void OnMsgPickUpClear(MsgReader&) {
    if (g_World.Exists()) g_World->pickUpPending = 0;
}

// Does the same as OnMsgPickUpClear, for a different message.
void OnMsgPickUpDone(MsgReader&) {
    if (g_World.Exists()) g_World->pickUpPending = 0;
}
