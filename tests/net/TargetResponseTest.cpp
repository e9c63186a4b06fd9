#include "net/TargetResponse.h"

#include "net/BuildTestSupport.h"
#include "world/TargetCursor.h"

namespace {

struct Picked {
    bool land = false, dynamic = false;
    uint32_t serial = 0;
    int16_t x = 0, y = 0, z = 0;
    uint16_t graphic = 0;
};

struct FakeObject : TargetObject {
    explicit FakeObject(const Picked& picked) : p(picked) {}
    Picked p;

    bool IsLand() const override { return p.land; }
    bool IsDynamic() const override { return p.dynamic; }
    uint32_t Serial() const override { return p.serial; }
    int16_t X() const override { return p.x; }
    int16_t Y() const override { return p.y; }
    int16_t Z() const override { return p.z; }
    uint16_t Graphic() const override { return p.graphic; }
};

class TargetAnswers : public BuildTest {
protected:
    void SetUp() override {
        BuildTest::SetUp();
        ArmTarget(0, SendTargetResponseFor);
        g_App->targetId = 0x01020304;
    }
    void TearDown() override {
        g_TargetCursor = {};
        BuildTest::TearDown();
    }
    Bytes Wire() {
        CConnection& c = Connection();
        return Bytes(c.sendBuffer, c.sendBuffer + c.sendFill);
    }
};

TEST_F(TargetAnswers, PickedObjectGoesOutByItsKind) {
    struct Case {
        const char* name;
        Picked picked;
        Bytes expected;
    };
    const Case cases[] = {
        {"land tile: a place without a graphic",
         {.land = true, .dynamic = true, .serial = 77, .x = 100, .y = 200, .z = -3, .graphic = 3},
         {0x6C, 0x01, 0x01, 0x02, 0x03, 0x04, 0x00, 0x00, 0x00, 0x00, 0x00, 0x64, 0x00, 0xC8, 0xFF,
          0xFD, 0x00, 0x00}},
        {"mobile: an object with its serial",
         {.dynamic = true, .serial = 0x55, .x = 1000, .y = 2000, .z = 5, .graphic = 0x0190},
         {0x6C, 0x00, 0x01, 0x02, 0x03, 0x04, 0x00, 0x00, 0x00, 0x55, 0x03, 0xE8, 0x07, 0xD0, 0x00,
          0x05, 0x01, 0x90}},
        {"static: a place with its graphic",
         {.serial = 9, .x = 10, .y = 20, .z = 0, .graphic = 0x0EED},
         {0x6C, 0x01, 0x01, 0x02, 0x03, 0x04, 0x00, 0x00, 0x00, 0x00, 0x00, 0x0A, 0x00, 0x14, 0x00,
          0x00, 0x0E, 0xED}},
    };
    for (const Case& c : cases) {
        Connection().sendFill = 0;
        ArmTarget(0, SendTargetResponseFor);
        FakeObject object(c.picked);
        SendTargetResponse(&object);
        EXPECT_EQ(Wire(), c.expected) << c.name;
        EXPECT_FALSE(IsTargetArmed()) << c.name;
    }
}

TEST_F(TargetAnswers, NothingPickedSendsNothingAndKeepsTheCursor) {
    SendTargetResponse(nullptr);
    EXPECT_EQ(Connection().sendFill, 0);
    EXPECT_TRUE(IsTargetArmed());
}

TEST_F(TargetAnswers, CancelSendsNoPlace) {
    SendTargetCancel();
    EXPECT_EQ(Wire(), (Bytes{0x6C, 0x00, 0x01, 0x02, 0x03, 0x04, 0x00, 0x00, 0x00, 0x00, 0xFF, 0xFF,
                             0xFF, 0xFF, 0x00, 0x00, 0x00, 0x00}));
    EXPECT_FALSE(IsTargetArmed());
}

}  // namespace
