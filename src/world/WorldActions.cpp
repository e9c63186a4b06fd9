// What the player does to world objects: use one (a double-click), pick one up, read a static's
// name, point at one.
#include <cstdio>
#include <string>

#include "gump/CDragGump.h"
#include "gump/CGumpManager.h"
#include "gump/GumpFactory.h"
#include "ingame/CJournal.h"
#include "ingame/CStackGump.h"
#include "ingame/ScrollCommand.h"
#include "net/CConnection.h"
#include "net/CProtocol.h"
#include "shell/CApp.h"
#include "world/CItem.h"
#include "world/CMobile.h"
#include "world/CWorld.h"
#include "world/CWorldView.h"

namespace {

constexpr uint16_t kLabelHue = 946;
constexpr uint16_t kLabelFont = 3;

// Without an application or a connection the message is dropped silently, and the caller goes on
// as if it had been sent.
void Send(uint8_t* msg) {
    if (g_App.Exists() && g_App->connection) g_App->connection->SendMsg(msg);
}

// The scroll command's mode for the graphics that start it; -1 for the others.
int32_t ScrollCommandMode(uint16_t graphic) {
    switch (graphic) {
        case 3827:
        case 3828:
            return 1;
        case 3829:
        case 3830:
        case 3833:
            return 0;
        case 3831:
        case 3832:
        case 899:
            return 2;
        // Real modes are 0 or above, so UseObject needs to test only the sign.
        default:
            return -1;
    }
}

}  // namespace

// Takes the first of three outcomes that applies: raising a map gump that is already open,
// starting a scroll command, or sending a use message. The serial is recorded before them, so it
// is remembered even when nothing is sent.
void UseObject(CObject* object) {
    if (!object || !object->IsDynamic()) return;
    const uint32_t serial = static_cast<CItem*>(object)->serial;
    g_World->lastObjectUsed = serial;
    if (object->IsMapItem() && g_GumpManager.Exists()) {
        // When no gump is open for the map item, control falls through and the item is used like
        // any other object.
        if (CGump* open = g_GumpManager->FindGumpForObject(object, false, g_GumpManager->head)) {
            open->BringToFront(false);
            return;
        }
    }
    const int32_t mode = ScrollCommandMode(object->graphic);
    if (mode >= 0) {
        BeginScrollCommand("scroll", mode, serial);
        return;
    }
    uint8_t msg[8];
    CProtocol::BuildMsgUse(msg, serial);
    Send(msg);
}

// An amount of 0 means that none has been chosen: a stackable pile of two or more then opens the
// picker, and anything else is taken whole. Otherwise the item is recorded, released and requested
// from the server, and a drag gump is created, in that order.
void BeginDrag(CItem* item, uint16_t amount) {
    // One pick-up at a time: the record of the first must last until the server answers it.
    if (!item || g_World->pickUpPending || !item->CanReach()) return;
    const uint32_t flags = item->TileData().flags;
    if (amount == 0 && item->amount >= 2 && (flags & kTileFlagStackable)) {
        // How many: the picker opens held by the pointer at its middle.
        CGump* picker = g_GumpManager.Exists()
                            ? g_GumpManager->OpenGump(item, kStackGumpId, nullptr, false)
                            : nullptr;
        if (picker && picker->IsStackGump()) static_cast<CStackGump*>(picker)->HoldOnPointer();
        // Nothing has been released or marked pending on this path; taking part of the pile needs
        // a call with a non-zero amount.
        return;
    }

    DragRecord& drag = g_World->drag;
    // The reset matters because the parent fields are filled conditionally below; without it they
    // could keep values from an earlier drag.
    drag = DragRecord{};
    drag.x = item->x;
    drag.y = item->y;
    drag.z = item->z;
    drag.graphic = item->graphic;
    drag.frameOffset = static_cast<uint8_t>(item->frameOffset);
    drag.serial = item->serial;
    drag.hue = item->hue;
    // Asking for 5 of a pile of 20 records 5, while an amount of 0 records the item's full amount.
    drag.amount = amount ? amount : item->amount;
    drag.statusFlags = item->statusFlags;
    drag.tileFlags = flags;
    if (CContainer* parent = item->parent) {
        if (parent->IsMobile()) {
            const CMobile* wearer = static_cast<CMobile*>(parent);
            drag.wearerSerial = wearer->serial;
            // If the item is in none of these slots, the layer keeps its value from the reset.
            for (int32_t layer = 1; layer < kLayerCount; ++layer)
                if (wearer->layers[layer] == item) drag.layer = layer;
        } else {
            drag.containerSerial = parent->serial;
        }
    }

    // All that is needed from the item has been copied by now; the steps below read only the
    // record.
    item->Release();
    // From here on, further BeginDrag calls return at once until this is cleared.
    g_World->pickUpPending = 1;
    uint8_t msg[8];
    CProtocol::BuildMsgPickUp(msg, drag.serial, drag.amount);
    Send(msg);
    g_World->dragGump = new CDragGump;
}

// An object that already has overhead text is skipped, so repeated requests do not pile up labels.
void GetObjectLabel(CObject* object) {
    if (!object || object->overheadTexts || object->IsDynamic()) return;
    // Comes before AddOverheadText because it applies to the next line.
    g_Journal.SetNextLine(kJournalSeen, nullptr);
    std::string text;
    // A stackable object with an amount of 5 gets "5 " before its name; one with an amount of 1
    // gets the name alone.
    if ((object->TileData().flags & kTileFlagStackable) && object->amount > 1)
        text = std::to_string(object->amount) + " " + GetItemName(object->TileId(), true);
    else
        text = GetItemName(object->TileId(), false);
    object->AddOverheadText(text.c_str(), kLabelHue, kLabelFont, nullptr);
}

CRenderObj* PickAt(int32_t screenX, int32_t screenY) {
    if (!g_WorldView.Exists()) return nullptr;
    return g_WorldView->PickObject(screenX, screenY, true);
}
