/*
 * Turns the server's object messages into live objects: it finds an object by serial or makes one,
 * sets its state, and puts it in the world or in a container. Items are placed again at once,
 * while a mobile that already exists gets its new state queued as a step, to be walked later. The
 * object lists, the player and the world map are shared globals, so each pointer found here holds
 * only until the next release. Overhead texts saved by serial before an object goes are given back
 * when an item with that serial is made again.
 */
#include "world/CWorld.h"

#include "gump/CBarkGump.h"
#include "ingame/CTextInput.h"
#include "shell/CApp.h"
#include "world/AnimationList.h"
#include "world/CCorpse.h"
#include "world/CMapItem.h"
#include "world/CPathFinder.h"
#include "world/CPlayer.h"
#include "world/CWorldMap.h"
#include "world/MobileSteps.h"
#include "world/MultiComponents.h"
#include "world/ObjectLists.h"
#include "world/ObjectPlacement.h"
#include "world/TileData.h"

Global<CWorld> g_World;

namespace {

constexpr uint32_t kItemSerialBit = 0x40000000;
constexpr uint16_t kMultiGraphicBase = 0x4000;
constexpr int32_t kFollowRange = 3;

// The terrain map's centre; the player's tile while the map has none.
bool CentreTile(int32_t& x, int32_t& y) {
    if (g_WorldMap.Exists()) {
        x = g_WorldMap->centreX;
        y = g_WorldMap->centreY;
        return true;
    }
    // With neither a map nor a player there is nothing to wrap around, and the caller leaves the
    // server's coordinates as they came.
    if (!g_Player) return false;
    x = g_Player->x;
    y = g_Player->y;
    return true;
}

// The result is the masked status bit or 0, not a plain 0 or 1, and a dead mobile gets 0 whatever
// the server's flags say.
uint32_t WarModeOf(const CMobile& mobile, uint8_t statusFlags) {
    return mobile.IsDead() ? 0 : statusFlags & kStatusWarMode;
}

// The class of a new object follows its serial, graphic and tile data.
CItem* MakeObject(uint32_t serial, uint16_t graphic, int8_t frameOffset) {
    // The order of the tests decides: a serial without the item bit gives a mobile whatever its
    // graphic, the corpse graphic is settled before tile data is read, and a tile flagged as both
    // map and container becomes a map.
    if (!(serial & kItemSerialBit)) return new CMobile(serial, graphic, frameOffset);
    if (graphic == kCorpseGraphic) return new CCorpse(serial, graphic);
    const uint32_t flags = GetTileDataItem(graphic & kGraphicMask).flags;
    if (flags & kTileFlagMapItem) return new CMapItem(serial, graphic, frameOffset);
    if (flags & kTileFlagContainer) return new CContainer(serial, graphic, frameOffset);
    return CItem::Create(serial, graphic, frameOffset);
}

// The state the server's update is compared with: the last queued step, else the mobile now.
bool DiffersFromLast(const CMobile& m, int32_t x, int32_t y, int32_t z, uint16_t graphic,
                     uint8_t direction, uint8_t statusFlags) {
    // A queued step keeps the direction byte whole, so it is compared whole. The mobile itself
    // keeps facing and running apart, so below a byte of 0x82 is tested as facing 2 and as
    // running.
    if (m.stepCount > 0) {
        const MobileStep& s = m.steps[m.stepCount - 1];
        return s.x != x || s.y != y || s.z != z || s.graphic != graphic ||
               s.direction != direction || s.statusFlags != statusFlags;
    }
    return m.x != x || m.y != y || m.z != z || m.graphic != graphic ||
           m.statusFlags != statusFlags || m.direction != (direction & 0x7F) ||
           ((m.running != 0) != ((direction & kRunningBit) != 0));
}

// Where a followed mobile is going: its last queued step, else its tile.
void FollowTarget(const CMobile& m, int32_t& x, int32_t& y, int32_t& z) {
    if (m.stepCount > 0) {
        const MobileStep& s = m.steps[m.stepCount - 1];
        x = s.x, y = s.y, z = s.z;
    } else {
        x = m.x, y = m.y, z = m.z;
    }
}

}  // namespace

CWorld::CWorld() {
    // The table has to exist before it can be loaded; without the app it stays constructed but
    // unread.
    g_TileData.Construct();
    if (g_App.Exists()) g_TileData->Load(TileDataPath());
    ClearAnimations();
}

CWorld::~CWorld() {
    g_TileData.Destroy();
}

CItem* CWorld::FindObject(uint32_t serial) const {
    for (CItem* item = g_ObjectLists.newestObject; item; item = item->older)
        if (item->serial == serial) return item;
    return nullptr;
}

void CWorld::CreateOrUpdateObject(uint32_t serial, uint16_t graphic, uint8_t frameOffset,
                                  uint16_t amount, int32_t x, int32_t y, int32_t z,
                                  uint8_t direction, uint16_t hue, uint8_t statusFlags) {
    int32_t centreX, centreY;
    // Wrapping comes before anything is compared or stored, so that positions near the map's seam
    // are on the same side as the centre.
    if (CentreTile(centreX, centreY)) WrapIncomingPosition(centreX, centreY, x, y);
    int32_t multiId = -1;
    // Graphics from 0x4000 up name a multi: 0x4005 gives multi 5, and the object itself takes
    // graphic 1. A multiId of -1 marks a plain object from here on.
    if (graphic >= kMultiGraphicBase) {
        multiId = graphic - kMultiGraphicBase;
        graphic = 1;
    }
    const int8_t offset = static_cast<int8_t>(frameOffset);

    CItem* object = FindObject(serial);
    const bool isNew = object == nullptr;
    if (isNew) {
        object = MakeObject(serial, graphic, offset);
        // A new mobile is set up and placed directly, since it has no earlier tile to walk from.
        // It still passes through UpdateMobile below, which compares the message with the state
        // set here.
        if (object->IsMobile()) {
            CMobile& m = static_cast<CMobile&>(*object);
            m.running = direction & kRunningBit;
            m.stepOffsetX = m.stepOffsetY = 0;
            m.direction = direction & 0x7F;
            m.hue = hue;
            m.drawnZ = z;
            PlaceObject(&m, PackXY(x, y), z);
            m.statusFlags = statusFlags;
            m.warMode = WarModeOf(m, statusFlags);
            m.idle = 0;
        } else {
            object->direction = direction;
            object->hue = hue;
            object->amount = amount;
            object->statusFlags = statusFlags;
        }
    } else if (!object->IsMobile() && (!object->componentList || multiId < 0)) {
        // A multi that the server sends as a plain object again leaves its old place first too,
        // so that the placement below never links it into the lists twice.
        object->Detach();
    }

    if (!object->IsMobile()) {
        object->frameOffset = offset;
        object->hue = hue;
        object->direction = direction;
        object->amount = amount;
        object->statusFlags = statusFlags;
        if (multiId < 0) {
            object->graphic = graphic & kGraphicMask;
            PlaceObject(object, PackXY(x, y), z);
        } else {
            PlaceMulti(object, static_cast<int16_t>(x), static_cast<int16_t>(y),
                       static_cast<int16_t>(z), multiId);
        }
    } else if (!UpdateMobile(static_cast<CMobile&>(*object), x, y, z, graphic, direction, hue,
                             statusFlags)) {
        // Following failed, so the range check at the end is skipped too.
        return;
    }

    // Only a newly made item takes back saved texts, and only after it is placed. The old creation
    // tick and lifetime are restored so that a text does not start its time over.
    if (isNew && !object->IsMobile()) {
        pendingTexts.TakeFor(serial, [object](const PendingText& record) {
            CGump* bark =
                object->AddOverheadText(record.text.GetText(), record.hue, record.font, nullptr);
            if (!bark) return;
            auto* made = static_cast<CBarkGump*>(bark);
            made->creationTick = record.creationTick;
            made->lifetime = record.lifetime;
        });
    }
    // Comes last because the object may be gone afterwards. Components of a multi are exempt and
    // can lie beyond the range.
    if (!object->IsInRange(kWorldRange) && !object->IsMultiComponent()) object->Release();
}

bool CWorld::UpdateMobile(CMobile& m, int32_t x, int32_t y, int32_t z, uint16_t graphic,
                          uint8_t direction, uint16_t hue, uint8_t statusFlags) {
    m.lastMoveTime = g_FrameTickCount;
    // This test also bounds the write to steps[] further down: a step is appended only while the
    // queue has room.
    if (m.stepCount >= kMaxQueuedSteps) {
        // The mobile fell behind the server: it drops its queue and jumps.
        ReinsertAround(m, [&] {
            m.x = static_cast<int16_t>(x);
            m.y = static_cast<int16_t>(y);
            m.z = static_cast<int16_t>(z);
            m.statusFlags = statusFlags;
            m.graphic = graphic & kGraphicMask;
            m.direction = direction & 0x7F;
            m.stepFramesLeft = 1;
            m.hue = hue;
            m.stepCount = 0;
            m.warMode = WarModeOf(m, statusFlags);
            m.idle = 0;
        });
    } else {
        // An idle mobile is taken out of its cell while the flag changes, even when the message
        // brings nothing new to queue.
        if (m.idle) ReinsertAround(m, [&] { m.idle = 0; });
        if (DiffersFromLast(m, x, y, z, graphic, direction, statusFlags)) {
            MobileStep& s = m.steps[m.stepCount++];
            s.x = static_cast<int16_t>(x);
            s.y = static_cast<int16_t>(y);
            s.z = static_cast<int16_t>(z);
            s.graphic = graphic;
            s.direction = direction;
            s.statusFlags = statusFlags;
        }
    }

    // The rest serves only a player who follows this mobile. Within 3 tiles no path is searched,
    // and the update counts as done.
    if (!g_Player || !g_Player->following || g_Player->followedSerial != m.serial ||
        m.IsInRange(kFollowRange))
        return true;
    int32_t toX, toY, toZ;
    FollowTarget(m, toX, toY, toZ);
    // The search frees the path followed so far.
    PathNode* reached = g_PathFinder.Exists()
                            ? g_PathFinder->FindPath(g_Player->x, g_Player->y, g_Player->z, toX,
                                                     toY, toZ, kFollowPathNodeLimit, 1)
                            : nullptr;
    if (!reached) {
        ShowSystemMessage(0, 3, "Can't get there (follow)");
        return false;
    }
    g_PathFinder->TakePath(reached);
    return true;
}

void CWorld::CreateObjectInContainer(uint32_t serial, uint16_t graphic, uint8_t frameOffset,
                                     uint16_t amount, int32_t x, int32_t y,
                                     uint32_t containerSerial, uint16_t hue) {
    // The player is matched by the app's serial first, so the lookup in the object list is needed
    // only for other holders.
    CItem* holder = (g_Player && g_App.Exists() && containerSerial == g_App->playerSerial)
                        ? g_Player
                        : FindObject(containerSerial);
    if (!holder || !holder->IsContainer()) return;
    CContainer* container = static_cast<CContainer*>(holder);
    if (CItem* old = FindObject(serial)) {
        // An object put into itself or into its own content would take the container with it;
        // the player would take itself out of the world.
        if (old == container || container->IsHeldBy(old) || old->IsPlayer()) return;
        // An object already known is not moved but released and made anew, so it must not be used
        // after this line.
        old->Release();
    }
    CItem* object = MakeObject(serial, graphic,
                               graphic == kCorpseGraphic ? 0 : static_cast<int8_t>(frameOffset));
    object->amount = amount;
    object->hue = hue;
    // A refused object has no container to hold it, so it is released here rather than left loose.
    if (!CContainer::AddItem(object, container, static_cast<int16_t>(x), static_cast<int16_t>(y),
                             0))
        object->Release();
}

void CWorld::ReleaseAll() {
    if (g_Player) {
        // The player leaves the world before the walk below, which releases whatever heads the
        // placed list. Its layers are then emptied up to and including the mount layer.
        if (!g_Player->unplaced) g_Player->Detach();
        for (int32_t layer = 0; layer <= kMountLayer; ++layer)
            if (CItem* item = g_Player->layers[layer]) item->Release();
    }
    // Components are in the placed list too: their multi keeps them for this walk.
    while (CObject* object = g_ObjectLists.placedHead) {
        // Only dynamic objects are items, so the cast and the component list are valid only behind
        // this test.
        if (object->IsDynamic()) {
            CItem* item = static_cast<CItem*>(object);
            if (item->componentList) KeepMultiComponents(item->componentList);
        }
        object->Release();
        // The pointer is compared but not followed, as the object may no longer exist. The walk
        // takes the head afresh each time because one release can remove several objects.
        if (g_ObjectLists.placedHead == object) break;  // never spin on an object that stays
    }
}

void CWorld::AgePendingTexts() {
    pendingTexts.Age();
}

void CWorld::StashOverheadTexts(CObject* object) {
    // Statics are not items and have no serial to file their texts under, so they are passed over
    // like null.
    if (!object || !object->IsDynamic()) return;
    const uint32_t serial = static_cast<CItem*>(object)->serial;
    // Each text is appended with its own tick and lifetime, following the links to older ones.
    // This has to run while the object still holds its gumps.
    for (auto* bark = static_cast<CBarkGump*>(object->overheadTexts.Get()); bark;
         bark = bark->older)
        pendingTexts.Append(serial, bark->text, bark->hue, bark->font, bark->creationTick,
                            bark->lifetime);
}
