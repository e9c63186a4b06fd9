// The pins of a map item.
#include <utility>
#include <vector>

#include "world/CMapItem.h"
#include "world/ObjectTestSupport.h"

namespace {

using Pins = std::vector<std::pair<int, int>>;

// One EditPins call. Indexes count from 0 at the head; an append passes 0 too and still lands at
// the tail.
struct Edit {
    int32_t command, index;
    uint16_t x, y;
};

struct PinCase {
    const char* name;
    std::vector<Edit> edits;
    Pins pins;
};

class MapPinsTest : public ObjectTest {
protected:
    // Walks the chain from its head, so comparing the result with the expected pins checks their
    // order as well as their values.
    static Pins PinsOf(const CMapItem& map) {
        Pins pins;
        for (MapPin* p = map.pins; p; p = p->next) pins.push_back({p->x, p->y});
        return pins;
    }
};

TEST_F(MapPinsTest, EditsChangeThePinListAndItsCount) {
    const std::vector<Edit> three = {
        {kPinAppend, 0, 1, 1}, {kPinAppend, 0, 2, 2}, {kPinAppend, 0, 3, 3}};
    // Copies the three appends before adding to them, so no case sees the edits of another.
    auto with = [&](std::vector<Edit> more) {
        std::vector<Edit> all = three;
        all.insert(all.end(), more.begin(), more.end());
        return all;
    };
    // Index 2 puts (9, 9) between the second and third pins. Index 3 equals the length of the
    // list, and an insert there is refused rather than taken as an append.
    const PinCase cases[] = {
        {"append", three, {{1, 1}, {2, 2}, {3, 3}}},
        {"insert before 0 makes the head",
         with({{kPinInsert, 0, 9, 9}}),
         {{9, 9}, {1, 1}, {2, 2}, {3, 3}}},
        {"insert before 2", with({{kPinInsert, 2, 9, 9}}), {{1, 1}, {2, 2}, {9, 9}, {3, 3}}},
        {"insert into no pins", {{kPinInsert, 0, 4, 4}}, {{4, 4}}},
        {"move 1", with({{kPinMove, 1, 7, 8}}), {{1, 1}, {7, 8}, {3, 3}}},
        {"remove the last", with({{kPinRemove, 2, 0, 0}}), {{1, 1}, {2, 2}}},
        {"remove the head", with({{kPinRemove, 0, 0, 0}}), {{2, 2}, {3, 3}}},
        {"remove all", with({{kPinClear, 0, 0, 0}}), {}},
        {"command 6 does nothing", with({{6, 0, 5, 5}}), {{1, 1}, {2, 2}, {3, 3}}},
        {"indexes outside the list change nothing",
         with({{kPinInsert, 3, 5, 5},
               {kPinInsert, -1, 5, 5},
               {kPinMove, 3, 5, 5},
               {kPinRemove, 3, 0, 0},
               {kPinRemove, -1, 0, 0}}),
         {{1, 1}, {2, 2}, {3, 3}}},
        {"remove from no pins", {{kPinRemove, 0, 0, 0}, {kPinMove, 0, 1, 1}}, {}},
    };
    // Each case edits a new map that starts without pins. The count is compared apart from the
    // chain, because an edit could relink the pins correctly and still leave pinCount wrong.
    for (const PinCase& c : cases) {
        SCOPED_TRACE(c.name);
        auto* map = new CMapItem(0x40000001, 0x14EB, 0);
        for (const Edit& e : c.edits) map->EditPins(e.command, e.index, e.x, e.y);
        EXPECT_EQ(PinsOf(*map), c.pins);
        EXPECT_EQ(map->pinCount, static_cast<int32_t>(c.pins.size()));
        map->Release();
    }
}

}  // namespace
