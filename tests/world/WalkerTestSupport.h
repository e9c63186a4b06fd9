#pragma once
// The small world of MapTest with flat land of id 3 at height 0 around the player at
// (100, 100), the walker, and helpers that put items and mobiles on tiles.
#include "MapTestSupport.h"
#include "world/CWalker.h"
#include "world/Heights.h"

class WalkerTest : public MapTest {
public:
    static constexpr uint16_t kFlatLand = 3;
    static constexpr int32_t kNorth = 0, kEast = 2, kSouth = 4;

    void SetUp() override {
        MapTest::SetUp();
        map.Fill(80, 80, 120, 120, kFlatLand, 0);
        g_Walker.Construct();
    }
    void TearDown() override {
        g_Walker.Destroy();
        MapTest::TearDown();
    }
    // Opens the map with the player standing at (100, 100, z), facing east.
    void Start(int32_t z = 0) {
        Open();
        g_Player->direction = kEast;
        g_Walker->SetPlayerPosition(0, 100, 100, z);
        g_App->connection->sendFill = 0;
    }
    // An item of its own graphic with the given tile flags and height at (x, y, z).
    CObject* Put(int32_t x, int32_t y, int32_t z, uint32_t flags, uint8_t height) {
        const uint16_t graphic = static_cast<uint16_t>(0x200 + nextItem_);
        SetTileFlags(graphic, flags, height);
        const uint32_t serial = 0x40000000u + 0x1000 + nextItem_++;
        Describe(serial, graphic, x, y, z);
        return g_World->FindObject(serial);
    }
    CMobile* PutMobile(int32_t x, int32_t y, int32_t z) {
        const uint32_t serial = 0x2000 + nextMobile_++;
        Describe(serial, 400, x, y, z);
        return Mobile(serial);
    }
    static void SetLandFlags(int32_t id, uint32_t flags) {
        FixtureLand land;
        land.flags = flags;
        const std::string bytes = LandGroup(0, {{id % kTileGroupRecords, land}});
        ASSERT_TRUE(g_TileData->ApplyGroup(id / kTileGroupRecords,
                                           reinterpret_cast<const uint8_t*>(bytes.data()),
                                           static_cast<uint32_t>(bytes.size())));
    }
    // What was sent since the last call.
    static Bytes TakeSent() {
        Bytes b = Sent();
        g_App->connection->sendFill = 0;
        return b;
    }
    static void Frames(int32_t n) {
        for (int32_t i = 0; i < n; ++i) g_Walker->Update();
    }

private:
    int32_t nextItem_ = 0, nextMobile_ = 0;
};
