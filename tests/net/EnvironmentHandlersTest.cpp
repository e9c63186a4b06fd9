#include "net/HandlerTestSupport.h"
#include "world/CEffectSequence.h"
#include "world/DirtyRects.h"
#include "world/WorldLight.h"

namespace {

using EnvironmentHandlersTest = HandlerTest;

TEST_F(EnvironmentHandlersTest, SoundsUpTo587AreRecordedIntoASequence) {
    StartEffectSequence();
    Feed(MsgBytes(0x54).U8(1).U16(587).U16(0).U16(101).U16(102).U16(3).Done());
    Feed(MsgBytes(0x54).U8(1).U16(588).U16(0).U16(101).U16(102).U16(3).Done());
    // Mode 0 is the background sound, never recorded.
    Feed(MsgBytes(0x54).U8(0).U16(20).U16(0).U16(101).U16(102).U16(3).Done());
    const auto& records = RecordedEffectSequence()->Records();
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].kind, CEffectSequence::kPositionalSound);
    EXPECT_EQ(records[0].data, (std::vector<uint8_t>{0x4B, 0x02, 101, 0, 102, 0, 3, 0}));
}

TEST_F(EnvironmentHandlersTest, GlobalLightIsHeldToItsRangeAndRedrawsOnChange) {
    g_WorldLight = WorldLight{};
    struct Case {
        uint8_t level;
        int32_t held;
        bool redrawn;  // the whole view is marked for redrawing
    };
    const Case cases[] = {{12, 12, true}, {12, 12, false}, {200, 31, true}, {31, 31, false}};
    for (const Case& c : cases) {
        ClearDirtyRects();
        Feed(MsgBytes(0x4F).U8(c.level).Done());
        EXPECT_EQ(g_WorldLight.globalLevel, c.held) << int{c.level};
        EXPECT_EQ(g_DirtyList.allDirty, c.redrawn) << int{c.level};
    }
    ClearDirtyRects();
    g_WorldLight = WorldLight{};
}

TEST_F(EnvironmentHandlersTest, PersonalLightIsThePlayersAlone) {
    Describe(0x200, 0x0190, 101, 101);
    Feed(MsgBytes(0x4E).U32(kPlayerSerial).U8(0xFD).Done());
    Feed(MsgBytes(0x4E).U32(0x200).U8(9).Done());
    EXPECT_EQ(g_Player->lightLevel, -3);
    EXPECT_EQ(Mobile(0x200)->lightLevel, 0);
}

TEST_F(EnvironmentHandlersTest, WeatherTakesTypeAndCount) {
    g_HandlerHooks.setWeather = [](uint8_t type, uint8_t count) {
        Call("weather " + std::to_string(type) + " " + std::to_string(count));
    };
    Feed(MsgBytes(0x65).U8(2).U8(0xEE).U8(40).Done());
    EXPECT_EQ(hookCalls, std::vector<std::string>{"weather 2 40"});
}

TEST_F(EnvironmentHandlersTest, GameTimeSetsTheClock) {
    Feed(MsgBytes(0x5B).U8(13).U8(45).U8(2).Done());
    EXPECT_EQ(g_App->gameHour, 13);
    EXPECT_EQ(g_App->gameMinute, 45);
    EXPECT_EQ(g_App->gameStep, 2);
}

TEST_F(EnvironmentHandlersTest, EffectEndsAreMobilesOrPlaces) {
    Describe(0x200, 0x0190, 101, 101);
    Describe(0x40000001, 0x0E10, 102, 102);
    g_HandlerHooks.createMissile = [](uint16_t art, CMobile* source, uint32_t sxy, int32_t sz,
                                      CMobile* target, uint32_t txy, int32_t tz, uint8_t speed,
                                      uint8_t fixed, uint8_t explode) {
        char text[128];
        std::snprintf(text, sizeof text, "missile %u %s %08X %d %s %08X %d %u %u %u", art,
                      source ? "mobile" : "place", sxy, sz, target ? "mobile" : "place", txy, tz,
                      speed, fixed, explode);
        Call(text);
    };
    // The item names no mobile, so its end is only a place.
    Feed(MsgBytes(0x23)
             .U16(0x0F00)
             .U8(2)
             .U16(0)
             .U16(0)
             .U32(0x200)
             .U16(101)
             .U16(101)
             .U8(0)
             .U32(0x40000001)
             .U16(102)
             .U16(102)
             .U8(7)
             .Done());
    EXPECT_EQ(hookCalls,
              std::vector<std::string>{"missile 3842 mobile 00650065 0 place 00660066 7 5 1 0"});
}

TEST_F(EnvironmentHandlersTest, AnimationPlaysOnlyOnMobiles) {
    Describe(0x200, 0x0190, 101, 101);
    Describe(0x40000001, 0x0E10, 102, 102);
    Feed(MsgBytes(0x6E).U32(0x200).U16(12).U16(5).U16(2).U8(1).U8(0).U8(3).Done());
    Feed(MsgBytes(0x6E).U32(0x40000001).U16(12).U16(5).U16(2).U8(1).U8(0).U8(3).Done());
    CItem* found = g_World->FindObject(0x200);
    ASSERT_TRUE(found && found->IsMobile());
    const auto* m = static_cast<CMobile*>(found);
    EXPECT_EQ(m->actionPlaying, 1u);
    const AnimationState& a = m->animation;
    EXPECT_EQ(
        std::vector<int>({a.action, a.frameCount, a.delay, a.repeatCount, a.backward, a.pingPong}),
        (std::vector<int>{12, 5, 3, 2, 1, 0}));
}

}  // namespace
