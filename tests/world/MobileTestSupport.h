#pragma once
// The object-class world with mobiles in it: wearable tile data (the body a worn item's frames
// come from), worn items and an empty animation list.
#include <map>
#include <string>

#include "world/AnimationList.h"
#include "world/ObjectTestSupport.h"

class MobileTest : public ObjectTest {
protected:
    void SetUp() override {
        ObjectTest::SetUp();
        ClearAnimations();
    }
    void TearDown() override {
        ClearAnimations();
        ObjectTest::TearDown();
    }

    // Tile data of a graphic worn with the frames of animation number anim.
    void SetWearable(int32_t id, uint16_t anim, uint32_t flags = 0, uint8_t layer = 0) {
        FixtureItem& r = wearables_[id];
        r.animation = anim;
        r.flags = flags;
        r.layer = layer;
        std::map<int, FixtureItem> records;
        const int32_t group = id / kTileGroupRecords;
        for (const auto& [other, record] : wearables_)
            if (other / kTileGroupRecords == group) records[other % kTileGroupRecords] = record;
        std::string bytes = ItemGroup(0, records);
        ASSERT_TRUE(g_TileData->ApplyGroup(kLandGroups + group,
                                           reinterpret_cast<const uint8_t*>(bytes.data()),
                                           static_cast<uint32_t>(bytes.size())));
    }
    static CItem* Wear(CMobile* mobile, uint32_t serial, uint16_t graphic, int32_t layer) {
        CItem* item = CItem::Create(serial, graphic, 0);
        item->Equip(mobile, layer);
        return item;
    }
    static CMobile* NewMobile(uint32_t serial, uint16_t body, int32_t x = 100, int32_t y = 102) {
        auto* m = new CMobile(serial, body, 0);
        PlaceAtTile(m, x, y, 0);
        return m;
    }

private:
    std::map<int, FixtureItem> wearables_;
};
