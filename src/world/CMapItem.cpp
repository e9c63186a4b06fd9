/*
 * Keeps a map's pins as a singly linked list that the item owns, with a separate count that must
 * match the list's length. EditPins turns an index into the link that points at that pin, so a
 * change at the head works like one further down. The destructor and the clear command both empty
 * the list through FreePins.
 */
#include "world/CMapItem.h"

#include "gump/CGump.h"

CMapItem::CMapItem(uint32_t newSerial, uint16_t newGraphic, int8_t newFrameOffset)
    : CItem(newSerial, newGraphic, newFrameOffset) {}

CMapItem::~CMapItem() {
    if (!unplaced) CItem::Detach();
    delete mapGump.Get();
    FreePins();
}

void CMapItem::FreePins() {
    while (MapPin* pin = pins) {
        // The next link is read before the pin is deleted, as it goes with the pin.
        pins = pin->next;
        delete pin;
    }
    pinCount = 0;
}

void CMapItem::EditPins(int32_t command, int32_t index, uint16_t pinX, uint16_t pinY) {
    // The link that points at pin `index` (the end of the list for index == pinCount).
    auto linkTo = [&](int32_t n) {
        MapPin** link = &pins;
        for (int32_t i = 0; i < n && *link; ++i) link = &(*link)->next;
        return link;
    };
    // An index equal to pinCount is not a pin: with three pins, an insert at 3 changes nothing,
    // and a pin goes to the end by append.
    bool existing = index >= 0 && index < pinCount;
    switch (command) {
        case kPinAppend:
            *linkTo(pinCount) = new MapPin{pinX, pinY, nullptr};
            ++pinCount;
            break;
        case kPinInsert:
            if (!existing && index != 0) break;  // before pin 0 is the head, even of none
            {
                MapPin** link = linkTo(index);
                *link = new MapPin{pinX, pinY, *link};
                ++pinCount;
            }
            break;
        case kPinMove:
            if (!existing) break;
            (*linkTo(index))->x = pinX;
            (*linkTo(index))->y = pinY;
            break;
        case kPinRemove:
            if (!existing) break;
            {
                MapPin** link = linkTo(index);
                MapPin* gone = *link;
                *link = gone->next;
                delete gone;
                --pinCount;
            }
            break;
        case kPinClear:
            FreePins();
            break;
        default:
            break;
    }
}
