/*
 * Reads a menu's title and entries and opens a picker window with those that arrived whole,
 * passing on the serial and menu id unchanged.
 */
#include "net/ItemMenuHandler.h"

#include <vector>

#include "ingame/CObjPickerGump.h"
#include "net/FieldCursor.h"

namespace {

constexpr uint32_t kTitleLimit = 127;

}  // namespace

void OnMsgItemMenu(MsgReader& msg) {
    FieldCursor f(msg, 3);
    const uint32_t serial = f.U32();
    const uint16_t menuId = f.U16();
    const uint8_t titleLength = f.U8();
    char title[kTitleLimit + 1] = {};
    // A title over 127 characters is cut, but the cursor still moves by its full length, so the
    // count is read from the right place.
    f.Text(titleLength, title, sizeof title);
    const uint8_t count = f.U8();
    if (!f.Ok()) return;
    std::vector<ObjPickerEntry> entries;
    entries.reserve(count);
    for (uint32_t i = 0; i < count; ++i) {
        ObjPickerEntry e;
        e.graphic = f.U16();
        e.hue = f.U16();
        const uint8_t textLength = f.U8();
        if (!f.Ok() || textLength > f.Left()) break;  // an entry cut short is not read
        char text[256] = {};
        f.Text(textLength, text, sizeof text);
        e.text = text;
        entries.push_back(std::move(e));
    }
    (new CObjPickerGump(0, 0, title, serial, menuId, entries))->AddToParent(nullptr);
}
