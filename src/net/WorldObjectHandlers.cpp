// Objects appearing, changing, being worn, put into containers and deleted; mobiles moving.
#include "gump/CGump.h"
#include "ingame/CContainerGump.h"
#include "ingame/CSpellbookGump.h"
#include "net/CConnection.h"
#include "net/CProtocol.h"
#include "net/FieldCursor.h"
#include "net/HandlerObjects.h"
#include "net/WorldHandlers.h"
#include "shell/CApp.h"
#include "shell/Rect.h"
#include "world/CContainer.h"
#include "world/CCorpse.h"
#include "world/CPlayer.h"
#include "world/CWalker.h"
#include "world/CWorld.h"

namespace {

// High bits that tell which optional fields of a message follow. They share a value with real
// data, so they are masked off before the value is used.
constexpr uint32_t kAmountFollows = 0x80000000;  // on the serial
constexpr uint16_t kFrameFollows = 0x8000;       // on the graphic
constexpr uint16_t kDirectionFollows = 0x8000;   // on x
constexpr uint16_t kHueFollows = 0x8000;         // on y, and on a worn item's graphic
constexpr uint16_t kFlagsFollow = 0x4000;        // on y
// The sum of what ReadContainerRecord takes: 4 + 2 + 1 + 2 + 2 + 2 + 4 + 2 = 19. A change to one
// needs the other changed too.
constexpr uint32_t kContentsRecordSize = 19;
constexpr uint32_t kMaxCorpseRecords = 40;

// An item in a container, as the add and the contents messages give it.
struct ContainerRecord {
    uint32_t serial;
    uint16_t graphic;
    uint8_t frameOffset;
    uint16_t amount;
    uint16_t x, y;  // in the container's picture
    uint32_t container;
    uint16_t hue;

    // The player's own serial is refused: the player never goes into a container.
    void Put() const {
        if (!g_World.Exists() || IsPlayerSerial(serial)) return;
        g_World->CreateObjectInContainer(serial, graphic, frameOffset, amount, x, y, container,
                                         hue);
    }
};

// The order of the reads is the layout of the message. Nothing is checked here: the caller makes
// sure that the bytes are there before it calls Put.
ContainerRecord ReadContainerRecord(FieldCursor& f) {
    ContainerRecord r{};
    r.serial = f.U32();
    r.graphic = f.U16();
    r.frameOffset = f.U8();
    r.amount = f.U16();
    r.x = f.U16();
    r.y = f.U16();
    r.container = f.U32();
    r.hue = f.U16();
    return r;
}

// A mobile as the mobile description and the mobile update give it.
struct MobileFields {
    uint32_t serial;
    uint16_t body;
    uint16_t x, y;
    int8_t z;
    uint8_t direction;
    uint16_t hue;
    uint8_t statusFlags;

    void Describe() const {
        if (!g_World.Exists()) return;
        // The two zeros are the frame offset and the amount, which a mobile's record does not
        // carry.
        g_World->CreateOrUpdateObject(serial, body, 0, 0, x, y, z, direction, hue, statusFlags);
    }
};

MobileFields ReadMobileFields(FieldCursor& f) {
    MobileFields m{};
    m.serial = f.U32();
    m.body = f.U16();
    m.x = f.U16();
    m.y = f.U16();
    m.z = f.I8();
    m.direction = f.U8();
    m.hue = f.U16();
    m.statusFlags = f.U8();
    return m;
}

// A known item is taken off what holds it; an unknown one is made. Null for a serial that
// names a mobile: a mobile is never worn.
CItem* ItemToWear(uint32_t serial, uint16_t graphic, int8_t frameOffset, bool* known) {
    // The caller must test the result before it trusts known, which is also true for the mobile
    // that is refused with null.
    CItem* item = FindAnyObject(serial);
    *known = item != nullptr;
    if (!item) return MakeItem(serial, graphic, frameOffset);
    if (item->IsMobile()) return nullptr;
    // Taken off its old holder before the caller equips it, so that it does not hang in two
    // places.
    item->Detach();
    return item;
}

void SendMoveAck() {
    CConnection* connection = g_App->connection;
    if (!connection) return;
    uint8_t msg[8];
    CProtocol::BuildMsgMoveAck(msg);
    connection->SendMsg(msg);
}

// The container of a contents record, when it is one.
CContainer* KnownContainer(uint32_t serial) {
    CItem* object = FindAnyObject(serial);
    // The test of the kind comes first, since the cast itself checks nothing.
    return object && object->IsContainer() ? static_cast<CContainer*>(object) : nullptr;
}

// A vendor's contents replace the shop window that showed the old ones.
void DeleteShopOfVendor(uint32_t containerSerial) {
    CContainer* container = KnownContainer(containerSerial);
    // Only a container that a mobile holds can be a vendor's stock; one on the ground or inside
    // another container is left alone.
    if (!container || !container->parent || !container->parent->IsMobile()) return;
    CGump* view = container->parent->viewGump;
    if (view && view->IsShopGump()) delete view;
}

void RedrawContainer(uint32_t containerSerial) {
    CContainer* container = KnownContainer(containerSerial);
    if (!container || !container->openGump) return;
    CGump* gump = container->openGump;
    if (gump->IsSpellbookGump()) {
        static_cast<CSpellbookGump*>(gump)->RedrawPages();
    } else if (gump->IsContainerGump()) {
        // The corners are inclusive, hence the 1 taken off: a gump of 200 by 100 is drawn from (0,
        // 0) to (199, 99).
        static_cast<CContainerGump*>(gump)->DrawContents(
            Rect{0, 0, gump->width - 1, gump->height - 1});
    }
}

}  // namespace

// Optional fields shift all that comes after them, so the reads must keep this order. A serial of
// 0x80000123 means that an amount follows and the object is 0x123; a y of 0xC064 means that a hue
// and flags follow and y is 100. Without its bit the amount is 1 and the other optional fields are
// 0.
void OnMsgObjectInfo(MsgReader& msg) {
    FieldCursor f(msg, 3);
    const uint32_t rawSerial = f.U32();
    const uint16_t rawGraphic = f.U16();
    const uint8_t frameOffset = (rawGraphic & kFrameFollows) ? f.U8() : 0;
    const uint16_t amount = (rawSerial & kAmountFollows) ? f.U16() : 1;
    const uint16_t rawX = f.U16();
    const uint16_t rawY = f.U16();
    const uint8_t direction = (rawX & kDirectionFollows) ? f.U8() : 0;
    const int8_t z = f.I8();
    const uint16_t hue = (rawY & kHueFollows) ? f.U16() : 0;
    const uint8_t statusFlags = (rawY & kFlagsFollow) ? f.U8() : 0;
    if (!f.Ok()) return;
    const uint32_t serial = rawSerial & ~kAmountFollows;
    if (IsPlayerSerial(serial) || !g_World.Exists()) return;
    g_World->CreateOrUpdateObject(serial, rawGraphic & ~kFrameFollows, frameOffset, amount,
                                  rawX & ~kDirectionFollows, rawY & ~(kHueFollows | kFlagsFollow),
                                  z, direction, hue, statusFlags);
}

void OnMsgDeleteObject(MsgReader& msg) {
    FieldCursor f(msg, 1);
    const uint32_t serial = f.U32();
    if (!f.Ok() || IsPlayerSerial(serial)) return;
    CItem* object = FindAnyObject(serial);
    // Guards the player a second time, by pointer, should the object found be the player under
    // another serial.
    if (!object || object == g_Player) return;
    // When the object in the player's layer 0 goes, the pending pick-up is cleared with it.
    if (g_Player && g_Player->layers[0] == object) g_World->pickUpPending = 0;
    // Before Release, after which the object may no longer be there to give up its texts.
    g_World->StashOverheadTexts(object);
    object->Release();
}

void OnMsgContainerAddItem(MsgReader& msg) {
    FieldCursor f(msg, 1);
    const ContainerRecord record = ReadContainerRecord(f);
    if (!f.Ok()) return;
    // Redraws are turned on before the item goes in, so a single addition is not held back.
    CContainerGump::SuspendRedraws(false);
    record.Put();
}

void OnMsgContainerContents(MsgReader& msg) {
    FieldCursor f(msg, 3);
    // The message's own count is not relied on: with 5 announced and 40 bytes left, 40 / 19 gives
    // 2 records to read.
    uint32_t count = f.U16();
    if (!f.Ok()) return;
    // Only the records that the message holds.
    if (count > f.Left() / kContentsRecordSize) count = f.Left() / kContentsRecordSize;
    // Held back while the records go in, so that a full container is drawn once at the end and not
    // once per item.
    CContainerGump::SuspendRedraws(true);
    uint32_t lastContainer = 0;
    for (uint32_t i = 0; i < count; ++i) {
        const ContainerRecord record = ReadContainerRecord(f);
        // Done before the first record goes in, and judged by that record's container alone.
        if (i == 0) DeleteShopOfVendor(record.container);
        record.Put();
        lastContainer = record.container;
    }
    CContainerGump::SuspendRedraws(false);
    // Only the container of the last record is redrawn; with no records there is no container to
    // name.
    if (count != 0) RedrawContainer(lastContainer);
}

void OnMsgEquipItem(MsgReader& msg) {
    FieldCursor f(msg, 1);
    const uint32_t serial = f.U32();
    const uint16_t graphic = f.U16();
    const int8_t frameOffset = f.I8();
    const uint8_t layer = f.U8();
    const uint32_t mobileSerial = f.U32();
    const uint16_t hue = f.U16();
    // The layer comes from the message, so its range is checked before it reaches Equip.
    if (!f.Ok() || layer >= kLayerCount) return;
    CMobile* wearer = FindMobile(mobileSerial);
    // The wearer is settled before ItemToWear, which would otherwise detach or make an item that
    // nobody then wears.
    if (!wearer) return;
    bool known = false;
    CItem* item = ItemToWear(serial, graphic, frameOffset, &known);
    if (!item) return;
    // The player's own items take the server's picture; another mobile's keep theirs.
    if (known && wearer == g_Player) {
        item->graphic = graphic & kGraphicMask;
        item->frameOffset = frameOffset;
    }
    item->hue = hue;
    // The change of clothes runs inside ReinsertAround, as it does for a whole mobile in
    // OnMsgMobileInfo.
    ReinsertAround(*wearer, [&] { item->Equip(wearer, layer); });
}

void OnMsgMobileInfo(MsgReader& msg) {
    FieldCursor f(msg, 3);
    const MobileFields fields = ReadMobileFields(f);
    if (!f.Ok()) return;
    // The player's own record changes none of these fields here, but the list of worn items below
    // is still applied.
    if (!IsPlayerSerial(fields.serial)) fields.Describe();
    // Looked up after Describe, which may have just made the mobile.
    CMobile* mobile = FindMobile(fields.serial);
    if (!mobile) return;
    ReinsertAround(*mobile, [&] {
        // The list ends at a zero serial or where the message ends.
        for (;;) {
            const uint32_t itemSerial = f.U32();
            if (!f.Ok() || itemSerial == 0) break;
            const uint16_t rawGraphic = f.U16();
            const uint8_t layer = f.U8();
            // A graphic of 0x9F00 means that a hue follows and the graphic is 0x1F00; without the
            // bit the hue is 0.
            const uint16_t itemHue = (rawGraphic & kHueFollows) ? f.U16() : 0;
            // A record cut short ends the list; the items before it stay on.
            if (!f.Ok()) break;
            // Skipped only after the whole record is read, so the cursor already stands at the
            // next one.
            if (layer >= kLayerCount) continue;
            bool known = false;
            CItem* item = ItemToWear(itemSerial, rawGraphic & ~kHueFollows, 0, &known);
            if (!item) continue;
            item->hue = itemHue;
            item->Equip(mobile, layer);
        }
    });
}

void OnMsgCorpseEquipment(MsgReader& msg) {
    FieldCursor f(msg, 3);
    const uint32_t serial = f.U32();
    if (!f.Ok()) return;
    CItem* object = FindAnyObject(serial);
    CCorpse* corpse = object && object->IsCorpse() ? static_cast<CCorpse*>(object) : nullptr;
    // The list ends at layer 0, at the end of the message or after 40 records. An unknown corpse
    // does not stop the reading; its records are just not stored.
    for (uint32_t i = 0; i < kMaxCorpseRecords; ++i) {
        const uint8_t layer = f.U8();
        if (!f.Ok() || layer == 0) break;
        const uint32_t itemSerial = f.U32();
        if (!f.Ok()) break;
        // The layer is an index into the corpse's array, so one beyond it is passed over.
        if (corpse && layer < kCorpseLayers) corpse->layerSerials[layer] = itemSerial;
    }
}

void OnMsgMobileUpdate(MsgReader& msg) {
    FieldCursor f(msg, 1);
    const MobileFields fields = ReadMobileFields(f);
    if (!f.Ok()) return;
    // Asked before Describe, which would make the mobile known. An unknown serial sets the
    // walker's resync flag and sends the move message.
    if (!FindAnyObject(fields.serial)) {
        if (g_Walker.Exists()) g_Walker->resync = 1;
        SendMoveAck();
    }
    // Others take the whole record. For the player only the status flags are used; the position,
    // body and hue in the message are dropped.
    if (!IsPlayerSerial(fields.serial)) return fields.Describe();
    // The place in the cell list follows the flags.
    if (g_Player) ReinsertAround(*g_Player, [&] { g_Player->statusFlags = fields.statusFlags; });
}
