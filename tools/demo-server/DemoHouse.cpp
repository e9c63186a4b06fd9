#include "demo-server/DemoHouse.h"

#include <algorithm>
#include <cstdlib>

#include "demo-server/DemoGame.h"
#include "demo-server/DemoMessages.h"

namespace demohouse {
namespace {

using namespace demoworld;

// A place: land may be picked as well as objects and statics.
constexpr uint8_t kTargetPlace = 1;
constexpr uint16_t kNoPlace = 0xFFFF;
constexpr uint16_t kMultiGraphicBase = 0x4000;

// The tiles a house covers from its own point: the box around every one of its parts.
struct Box {
    int32_t x0, y0, x1, y1;
    bool Holds(int32_t x, int32_t y) const { return x >= x0 && x <= x1 && y >= y0 && y <= y1; }
    bool Meets(const Box& o) const { return x0 <= o.x1 && o.x0 <= x1 && y0 <= o.y1 && o.y0 <= y1; }
};

Box Footprint(int32_t x, int32_t y) {
    Box box{x, y, x, y};
    for (const MultiRecord& r : TheHouse().records) {
        box.x0 = std::min(box.x0, x + r.dx);
        box.y0 = std::min(box.y0, y + r.dy);
        box.x1 = std::max(box.x1, x + r.dx);
        box.y1 = std::max(box.y1, y + r.dy);
    }
    return box;
}

// Flat open land at z under every tile of the box, within the area, clear of the demo's own
// house (with a tile between), of anything that blocks, of items and of anyone standing there.
bool GroundAllows(const DemoSession& s, const Box& box, int8_t z,
                  const std::vector<Mobile>& creatures) {
    const House& house = TheHouse();
    const Box own = Footprint(house.x, house.y);
    if (box.Meets({own.x0 - 1, own.y0 - 1, own.x1 + 1, own.y1 + 1})) return false;
    for (int32_t y = box.y0; y <= box.y1; ++y)
        for (int32_t x = box.x0; x <= box.x1; ++x)
            if (!InArea(x, y) || !InArea(x + 1, y + 1) || demoworld::Blocks(x, y) ||
                LandZ(x, y) != z || LandZ(x + 1, y) != z || LandZ(x, y + 1) != z ||
                LandZ(x + 1, y + 1) != z)
                return false;
    for (const Item& item : Items())
        if (!item.container && box.Holds(item.x, item.y)) return false;
    for (const Item& item : s.pack)
        if (!item.container && box.Holds(item.x, item.y)) return false;
    for (const Mobile& m : creatures)
        if (box.Holds(m.x, m.y)) return false;
    return !box.Holds(s.x, s.y);
}

// The deed in the backpack or the bag; held, on the ground or offered in a trade, the player
// is told where it must be (a spent deed is no more and says nothing).
bool DeedAtHand(DemoSession& s) {
    const auto deed = std::find_if(s.pack.begin(), s.pack.end(),
                                   [](const Item& i) { return i.serial == kDeedSerial; });
    if (deed == s.pack.end()) return false;
    if (s.held != kDeedSerial &&
        (deed->container == kBackpackSerial || deed->container == kBagSerial))
        return true;
    s.out.push_back(SystemLineMsg("The deed must be in your backpack."));
    return false;
}

// MsgObjectInfo (0x1A) of a house: the multi's item.
PeerBytes HouseInfo(uint32_t serial, int32_t x, int32_t y, int8_t z) {
    const uint16_t graphic = static_cast<uint16_t>(kMultiGraphicBase + TheHouse().multiId);
    return ObjectInfoMsg({serial, graphic, static_cast<uint16_t>(x), static_cast<uint16_t>(y), z});
}

// Tells the program of a house that has come within the range; seen keeps whether it holds it.
void SightOf(DemoSession& s, int32_t range, uint32_t serial, int32_t x, int32_t y, int8_t z,
             bool& seen) {
    const bool inRange = std::abs(x - s.x) <= range && std::abs(y - s.y) <= range;
    if (inRange && !seen) s.out.push_back(HouseInfo(serial, x, y, z));
    seen = inRange;
}

void Place(DemoSession& s, int32_t x, int32_t y, int8_t z) {
    s.house.placed = true;
    s.house.x = x;
    s.house.y = y;
    s.house.z = z;
    // The deed is spent.
    s.pack.erase(std::remove_if(s.pack.begin(), s.pack.end(),
                                [](const Item& i) { return i.serial == kDeedSerial; }),
                 s.pack.end());
    s.out.push_back(DeleteObjectMsg(kDeedSerial));
    s.out.push_back(HouseInfo(kPlacedHouseSerial, x, y, z));
    s.house.seen = true;
    s.out.push_back(SystemLineMsg("Your house stands where you chose."));
}

}  // namespace

PeerBytes MultiTargetMsg(uint32_t targetId, uint16_t multiId, uint16_t dx, uint16_t dy,
                         uint16_t dz) {
    PeerBytes m{0x99, kTargetPlace};
    PutBE(m, targetId, 4);
    m.insert(m.end(), 12, 0);
    PutBE(m, multiId, 2);
    PutBE(m, dx, 2);
    PutBE(m, dy, 2);
    PutBE(m, dz, 2);
    return m;
}

bool OnUse(DemoSession& s, uint32_t serial) {
    if (serial != kDeedSerial) return false;
    if (!DeedAtHand(s)) return true;
    s.house.asked = true;
    s.out.push_back(SystemLineMsg("Where do you wish to build the house?"));
    s.out.push_back(MultiTargetMsg(kPlaceTargetId, TheHouse().multiId, 0, 0, 0));
    return true;
}

bool OnTargetAnswer(DemoSession& s, const PeerBytes& m, const std::vector<Mobile>& creatures) {
    if (m.size() < 18 || !s.house.asked || BE(m, 2, 4) != kPlaceTargetId) return false;
    s.house.asked = false;
    const uint32_t serial = BE(m, 6, 4);
    const int32_t x = static_cast<int32_t>(BE(m, 10, 2)), y = static_cast<int32_t>(BE(m, 12, 2));
    if (serial == 0 && x == kNoPlace && y == kNoPlace) {
        s.out.push_back(SystemLineMsg("You put the deed away."));
        return true;
    }
    if (!DeedAtHand(s)) return true;
    if (std::abs(x - s.x) > kReach || std::abs(y - s.y) > kReach) {
        s.out.push_back(SystemLineMsg("That is too far away."));
        return true;
    }
    // The house stands on the land, whatever height the pick reported.
    const int8_t z = InArea(x, y) ? LandZ(x, y) : 0;
    if (serial != 0 || !GroundAllows(s, Footprint(x, y), z, creatures)) {
        s.out.push_back(SystemLineMsg("You cannot build there."));
        return true;
    }
    Place(s, x, y, z);
    return true;
}

bool Blocks(const DemoSession& s, int32_t x, int32_t y) {
    if (!s.house.placed) return false;
    const House& house = TheHouse();
    for (size_t i = 1; i < house.records.size(); ++i) {
        const MultiRecord& r = house.records[i];
        const ItemKind* kind = FindItemKind(r.graphic);
        if (kind && (kind->flags & kTileImpassable) && s.house.x + r.dx == x &&
            s.house.y + r.dy == y)
            return true;
    }
    return false;
}

void Sight(DemoSession& s, int32_t range) {
    const House& own = TheHouse();
    SightOf(s, range, own.serial, own.x, own.y, own.z, s.house.seesOwn);
    if (s.house.placed)
        SightOf(s, range, kPlacedHouseSerial, s.house.x, s.house.y, s.house.z, s.house.seen);
}

}  // namespace demohouse
