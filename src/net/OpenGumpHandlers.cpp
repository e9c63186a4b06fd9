/*
 * Opens windows at the server's request. Both handlers read all their fields first, drop the
 * message if a read failed or there is no gump manager, and only then look up the object and act.
 * OnMsgOpenGump chooses by gump id, and the serial can name an object, switch a radar or say that
 * there is no object. OnMsgOpenPaperdoll brings back a window it finds for the mobile instead of
 * building a second one.
 */
#include "net/OpenGumpHandlers.h"

#include "gump/CGumpManager.h"
#include "gump/GumpFactory.h"
#include "ingame/CPaperdollGump.h"
#include "ingame/CSpellbookGump.h"
#include "net/FieldCursor.h"
#include "net/HandlerObjects.h"
#include "shell/CApp.h"
#include "world/CContainer.h"
#include "world/CMobile.h"
#include "world/CPlayer.h"
#include "world/GumpBlitter.h"

namespace {

constexpr uint32_t kNoObject = 0xFFFFFFFF;
constexpr uint16_t kSpellbookId = 0xFFFF;
constexpr uint16_t kBookPickerId = 500, kBookPickerLargeId = 501;
constexpr uint32_t kRadarOn = 1, kRadarOff = 0;
constexpr int32_t kOwnPaperdollArt = 10, kOtherPaperdollArt = 11;
constexpr uint32_t kTitleFieldLength = 60;

// The windows that show an object cannot open without one.
bool NeedsOwner(int32_t id) {
    return id == kStatusGumpId || id == kPaperdollGumpId || id == kShopGumpId || id == kStackGumpId;
}

bool IsRadarId(int32_t id) {
    return id == kSmallRadarGumpId || id == kLargeRadarGumpId;
}

}  // namespace

void OnMsgOpenGump(MsgReader& msg) {
    FieldCursor f(msg, 1);
    const uint32_t serial = f.U32();
    const int32_t id = f.U16();
    if (!f.Ok() || !g_GumpManager.Exists()) return;
    CGumpManager& manager = *g_GumpManager;
    if (serial == kNoObject) {
        if (!NeedsOwner(id)) manager.OpenGump(nullptr, id, nullptr, false);
        return;
    }
    CItem* object = FindAnyObject(serial);
    if (id == kSpellbookId) {
        if (object) OpenSpellbookForServer(object);
        return;
    }
    // There is no return after this: an object that is a container goes on to the last statement,
    // any other stops at the container test.
    if (object && (id == kPaperdollGumpId || id == kShopGumpId))
        manager.OpenGump(object, id, nullptr, false);
    // For the radars the serial is a switch, 1 to open and 0 to close; other values do nothing
    // here.
    if (IsRadarId(id)) {
        if (serial == kRadarOn) {
            manager.OpenGump(object, id, nullptr, false);
        } else if (serial == kRadarOff) {
            // Deleting a null pointer does nothing, so closing needs no test for an open radar.
            delete manager.radarGump.Get();
            manager.radarGump = nullptr;
        }
    }
    if (id == kBookPickerId || id == kBookPickerLargeId) {
        manager.OpenGump(object, id, nullptr, false);
        return;
    }
    if (!object || !object->IsContainer()) return;
    // For a paperdoll or a shop this finds the window just opened and brings it to the front.
    static_cast<CContainer*>(object)->openGump = manager.OpenGump(object, id, nullptr, true);
}

void OnMsgOpenPaperdoll(MsgReader& msg) {
    FieldCursor f(msg, 1);
    const uint32_t serial = f.U32();
    char title[CPaperdollGump::kTitleSize];
    f.Text(kTitleFieldLength, title, sizeof title);
    const uint8_t warFlag = f.U8();
    if (!f.Ok() || !g_GumpManager.Exists()) return;
    CMobile* mobile = FindMobile(serial);
    if (!mobile) return;
    CGumpManager& manager = *g_GumpManager;
    if (CGump* open = manager.FindGumpForObject(mobile, true, manager.head)) {
        if (open->minimised) CGump::Restore(open);
        open->BringToFront(false);
        return;
    }
    int32_t w = 0, h = 0;
    GetGumpSize(mobile == g_Player ? kOwnPaperdollArt : kOtherPaperdollArt, &w, &h);
    // The x position puts the right edge at 640: a width of 200 gives 440.
    auto* paperdoll = new CPaperdollGump(640 - w, 0, nullptr, mobile, 1, w, h, title, warFlag);
    paperdoll->AddToParent(nullptr);
}
