/*
 * Checks the 18 bytes that answer a target request, for four kinds of picked object and for a
 * cancel, and that a null pick sends nothing. SetUp arms the cursor and sets the target id, and
 * the tests read the answer back from the connection's send buffer. Sending an answer disarms the
 * cursor, so the table test arms it anew for each case.
 */
#include "net/TargetResponse.h"

#include "net/BuildTestSupport.h"
#include "world/CLandTile.h"
#include "world/CMobile.h"
#include "world/ObjectPlacement.h"
#include "world/TargetCursor.h"

namespace {

class TargetAnswers : public BuildTest {
protected:
    void SetUp() override {
        BuildTest::SetUp();
        ArmTarget(0, SendTargetResponse);
        // The table test arms the cursor again without setting the id again and still expects 01
        // 02 03 04 in each answer, so arming must leave the id alone.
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

// Each picked render object placed at (x, y, z).
CRenderObj* Land(int16_t x, int16_t y, int16_t z) {
    CLandTile* land = CLandTile::Alloc();
    land->Init(3, PackXY(x, y), z);
    return land;
}
template <typename Object>
CRenderObj* At(Object* object, int16_t x, int16_t y, int16_t z) {
    object->SetPosition(PackXY(x, y), z);
    return object;
}

TEST_F(TargetAnswers, PickedObjectGoesOutByItsKind) {
    struct Case {
        const char* name;
        // A function instead of an object, so that each object is made only when its case runs and
        // is released at the end of that pass.
        CRenderObj* (*pick)();
        Bytes expected;
    };
    // After the id come serial, x, y, z and graphic, high byte first. Land and static go out as
    // kind 1 with serial 0; mobile and item as kind 0 with their own serial. Land sends graphic 0
    // although its tile was set up with 3. A negative z is sent in two's complement: -3 becomes FF
    // FD.
    const Case cases[] = {
        {"land tile: a place without a graphic",
         [] { return Land(100, 200, -3); },
         {0x6C, 0x01, 0x01, 0x02, 0x03, 0x04, 0x00, 0x00, 0x00, 0x00, 0x00, 0x64, 0x00, 0xC8, 0xFF,
          0xFD, 0x00, 0x00}},
        {"mobile: an object with its serial",
         [] { return At(new CMobile(0x55, 0x0190, 0), 1000, 2000, 5); },
         {0x6C, 0x00, 0x01, 0x02, 0x03, 0x04, 0x00, 0x00, 0x00, 0x55, 0x03, 0xE8, 0x07, 0xD0, 0x00,
          0x05, 0x01, 0x90}},
        {"item: an object with its serial",
         [] { return At(CItem::Create(0x40000123, 0x0EED, 0), 7, 8, -1); },
         {0x6C, 0x00, 0x01, 0x02, 0x03, 0x04, 0x40, 0x00, 0x01, 0x23, 0x00, 0x07, 0x00, 0x08, 0xFF,
          0xFF, 0x0E, 0xED}},
        {"static: a place with its graphic",
         [] { return At(CObject::Alloc(0x0EED), 10, 20, 0); },
         {0x6C, 0x01, 0x01, 0x02, 0x03, 0x04, 0x00, 0x00, 0x00, 0x00, 0x00, 0x0A, 0x00, 0x14, 0x00,
          0x00, 0x0E, 0xED}},
    };
    for (const Case& c : cases) {
        // Wire returns all that the buffer holds, so the previous answer has to go first.
        Connection().sendFill = 0;
        ArmTarget(0, SendTargetResponse);
        CRenderObj* picked = c.pick();
        SendTargetResponse(picked);
        EXPECT_EQ(Wire(), c.expected) << c.name;
        EXPECT_FALSE(IsTargetArmed()) << c.name;
        picked->Release();
    }
}

TEST_F(TargetAnswers, NothingPickedSendsNothingAndKeepsTheCursor) {
    // The request stays open after a null pick, so a later pick can still answer it.
    SendTargetResponse(nullptr);
    EXPECT_EQ(Connection().sendFill, 0);
    EXPECT_TRUE(IsTargetArmed());
}

TEST_F(TargetAnswers, CancelSendsNoPlace) {
    SendTargetCancel();
    // A cancel still carries the id of the request. Its kind and serial are 0, x and y are both
    // 0xFFFF, and z and graphic are 0.
    EXPECT_EQ(Wire(), (Bytes{0x6C, 0x00, 0x01, 0x02, 0x03, 0x04, 0x00, 0x00, 0x00, 0x00, 0xFF, 0xFF,
                             0xFF, 0xFF, 0x00, 0x00, 0x00, 0x00}));
    EXPECT_FALSE(IsTargetArmed());
}

}  // namespace
