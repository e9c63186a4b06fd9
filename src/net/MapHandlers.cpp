/*
 * Opens course map windows and hands the server's plots to them. Both handlers read all fields,
 * check the cursor once, and then find the map item by serial; a short message or an unknown
 * serial changes nothing.
 */
#include "net/MapHandlers.h"

#include "ingame/CCourseGump.h"
#include "net/FieldCursor.h"
#include "net/HandlerObjects.h"
#include "world/CItem.h"
#include "world/CMapItem.h"

namespace {

constexpr uint16_t kPinArt = 5020;

CMapItem* FindMapItem(uint32_t serial) {
    CItem* object = FindAnyObject(serial);
    return object && object->IsMapItem() ? static_cast<CMapItem*>(object) : nullptr;
}

}  // namespace

void OnMsgOpenCourseMap(MsgReader& msg) {
    FieldCursor f(msg, 1);
    const uint32_t serial = f.U32();
    const uint16_t art = f.U16();
    WorldPictureArea area;
    area.mapX1 = f.U16();
    area.mapY1 = f.U16();
    area.mapX2 = f.U16();
    area.mapY2 = f.U16();
    area.width = f.U16();
    area.height = f.U16();
    // Art 5021 is the lowest that opens a window; 5020 and below are ignored.
    if (!f.Ok() || art <= kPinArt) return;
    CMapItem* map = FindMapItem(serial);
    if (!map) return;
    (new CCourseGump(0, 0, art, map, area))->AddToParent(nullptr);
}

void OnMsgMapPlot(MsgReader& msg) {
    FieldCursor f(msg, 1);
    const uint32_t serial = f.U32();
    const uint8_t command = f.U8();
    const uint8_t n = f.U8();
    const uint16_t x = f.U16();
    const uint16_t y = f.U16();
    if (!f.Ok()) return;
    CMapItem* map = FindMapItem(serial);
    CGump* gump = map ? map->mapGump.Get() : nullptr;
    // The item may have no window, or one of another kind, so the type is tested before the cast.
    if (!gump || !gump->IsCourseGump()) return;
    static_cast<CCourseGump*>(gump)->OnServerPlot(command, n, x, y);
}
