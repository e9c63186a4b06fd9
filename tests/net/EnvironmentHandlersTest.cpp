/*
 * Feeds hand-built server messages to the world handlers and checks what they leave behind in the
 * global light, weather, clock, world objects and gump list. Each message runs through the
 * connection's receive buffer, is split off and dispatched, and the test then reads the globals
 * that its handler changed. Effects appear either as missile gumps in the manager's list or, while
 * a sequence records, as records in that sequence. The tests that change light, weather or the
 * closing flag put these back themselves.
 */
#include "net/HandlerTestSupport.h"
#include "shell/MainWndProc.h"
#include "world/CEffectSequence.h"
#include "world/CMissileGump.h"
#include "world/CMissileObj.h"
#include "world/CWeather.h"
#include "world/DirtyRects.h"
#include "world/ViewOffset.h"
#include "world/WorldLight.h"

namespace {

using EnvironmentHandlersTest = HandlerTest;

TEST_F(EnvironmentHandlersTest, SoundsUpTo587AreRecordedIntoASequence) {
    // Recording must be on before the sounds arrive. The fixture's TearDown stops a sequence that
    // is still recording, so the test need not do so.
    StartEffectSequence();
    Feed(MsgBytes(0x54).U8(1).U16(587).U16(0).U16(101).U16(102).U16(3).Done());
    // 588 is one past the last recorded sound, with all other fields equal to the first message,
    // so the number alone decides.
    Feed(MsgBytes(0x54).U8(1).U16(588).U16(0).U16(101).U16(102).U16(3).Done());
    // Mode 0 is the background sound, never recorded.
    Feed(MsgBytes(0x54).U8(0).U16(20).U16(0).U16(101).U16(102).U16(3).Done());
    const auto& records = RecordedEffectSequence()->Records();
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].kind, CEffectSequence::kPositionalSound);
    // The record is little-endian while the message is big-endian: 587 is 0x024B, sent as 02 4B
    // and kept as 4B 02. The zero word between the sound and the place is not kept.
    EXPECT_EQ(records[0].data, (std::vector<uint8_t>{0x4B, 0x02, 101, 0, 102, 0, 3, 0}));
}

TEST_F(EnvironmentHandlersTest, GlobalLightIsHeldToItsRangeAndRedrawsOnChange) {
    g_WorldLight = WorldLight{};
    struct Case {
        uint8_t level;
        int32_t held;
        bool redrawn;  // the whole view is marked for redrawing
    };
    // The order of the cases matters, since each starts from the level the one before it left. 200
    // is held to 31, so the 31 after it changes nothing and must not redraw.
    const Case cases[] = {{12, 12, true}, {12, 12, false}, {200, 31, true}, {31, 31, false}};
    for (const Case& c : cases) {
        // The list is cleared before each message, so that allDirty tells of this message alone.
        ClearDirtyRects();
        Feed(MsgBytes(0x4F).U8(c.level).Done());
        EXPECT_EQ(g_WorldLight.globalLevel, c.held) << int{c.level};
        EXPECT_EQ(g_DirtyList.allDirty, c.redrawn) << int{c.level};
    }
    // The light and the dirty list are globals, so both are put back for the tests that follow.
    ClearDirtyRects();
    g_WorldLight = WorldLight{};
}

TEST_F(EnvironmentHandlersTest, PersonalLightIsThePlayersAlone) {
    Describe(0x200, 0x0190, 101, 101);
    // The level is a signed byte: 0xFD is read as -3, not 253.
    Feed(MsgBytes(0x4E).U32(kPlayerSerial).U8(0xFD).Done());
    Feed(MsgBytes(0x4E).U32(0x200).U8(9).Done());
    EXPECT_EQ(g_Player->lightLevel, -3);
    // The message names another mobile, so its level of 9 is not stored even though that mobile
    // exists.
    EXPECT_EQ(Mobile(0x200)->lightLevel, 0);
}

TEST_F(EnvironmentHandlersTest, WeatherTakesTypeAndCount) {
    // HandlerTest neither makes nor destroys the weather, so this test does both.
    g_Weather.Construct();
    // The middle byte, 0xEE, appears in neither expected value; a handler that took the count one
    // byte early would give 238 instead of 40.
    Feed(MsgBytes(0x65).U8(1).U8(0xEE).U8(40).Done());
    EXPECT_EQ(g_Weather->type, CWeather::kRain);
    EXPECT_EQ(g_Weather->ParticleCount(), 40);
    Feed(MsgBytes(0x65).U8(0).U8(0xEE).U8(0).Done());
    EXPECT_EQ(g_Weather->type, CWeather::kNone);
    EXPECT_EQ(g_Weather->ParticleCount(), 0);
    g_Weather.Destroy();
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
    CMobile* source = Mobile(0x200);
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
    // The kind is checked before the cast, because reading a different gump as a CMissileGump
    // would be undefined.
    ASSERT_TRUE(g_GumpManager->head && g_GumpManager->head->IsMissileGump());
    const auto& flight = *static_cast<CMissileGump*>(g_GumpManager->head);
    // From the mobile's box centre to the bottom of tile (102, 102) at height 7; speed 5 makes
    // no explosion, and the fixed direction one unturned frame.
    EXPECT_EQ(flight.targetObject, nullptr);
    // The start is the middle of the mobile's screen box, taken from its edges: halving the sum of
    // left and right gives the centre, and the view offset turns it into a view position.
    EXPECT_EQ(flight.x, ((source->left + source->right) >> 1) - g_ViewOffset.x);
    EXPECT_EQ(flight.y, ((source->top + source->bottom) >> 1) - g_ViewOffset.y);
    EXPECT_EQ(flight.destX, 22 * 6144 - g_ViewOffset.x);
    // 204 is 102 + 102, the sum of the tile's coordinates, and 28 is 4 pixels for each of the 7
    // units of height. Together with the 43 this makes 4503 before the view offset is taken off.
    EXPECT_EQ(flight.destY, 22 * 204 - 28 + 43 - g_ViewOffset.y);
    // The byte after the art number is added to it: 0x0F00 is 3840, and 3840 + 2 = 3842.
    EXPECT_EQ(std::vector<int>({flight.firstArt, flight.lastArt, flight.currentArt, flight.angle,
                                static_cast<int>(flight.explode)}),
              (std::vector<int>{3842, 3842, 3842, 0, 0}));
    ASSERT_NE(flight.missileObj, nullptr);
    EXPECT_EQ(std::vector<int>({flight.missileObj->x, flight.missileObj->y}),
              (std::vector<int>{101, 101}));
    delete g_GumpManager->head;
}

TEST_F(EnvironmentHandlersTest, GraphicEffectsTakeOnlyMobilesAsTheirObjects) {
    Describe(0x200, 0x0190, 101, 101);
    Describe(0x40000001, 0x0E10, 102, 102);
    // Only the type and the source vary between the messages, so a difference in outcome comes
    // from these two.
    auto effect = [](uint8_t type, uint32_t source) {
        return MsgBytes(0x70)
            .U8(type)
            .U32(source)
            .U32(0)
            .U16(0x1000)
            .U16(101)
            .U16(101)
            .U8(0)
            .U16(104)
            .U16(104)
            .U8(0)
            .U8(5)
            .U8(20)
            .U8(0)
            .U8(0)
            .U8(0)
            .U8(0)
            .Done();
    };
    // On the mobile: attached to it; on the item: nothing.
    Feed(effect(3, 0x200));
    Feed(effect(3, 0x40000001));
    CMobile* m = Mobile(0x200);
    ASSERT_NE(m->attachedEffects, nullptr);
    EXPECT_EQ(m->attachedEffects->currentArt, 0x1000);
    EXPECT_EQ(m->attachedEffects->ticksLeft, 20);
    // One attached effect and no next one: the message that named the item added nothing to the
    // mobile.
    EXPECT_EQ(m->attachedEffects->nextAttached, nullptr);
    // While a sequence records, the effect is kept as its record instead.
    StartEffectSequence();
    Feed(effect(2, 0));
    ASSERT_EQ(RecordedEffectSequence()->Records().size(), 1u);
    EXPECT_EQ(RecordedEffectSequence()->Records()[0].kind, CEffectSequence::kLocationEffect);
    // The count is still one, the effect attached to the mobile before recording began, so the
    // recorded effect made no gump.
    int effects = 0;
    for (CGump* g = g_GumpManager->head; g; g = g->next) effects += g->IsMissileGump();
    EXPECT_EQ(effects, 1);
    while (g_GumpManager->head) delete g_GumpManager->head;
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
    // The values are listed in another order than the message has them: its third word, 2, is the
    // repeat count, and its last byte, 3, is the delay.
    EXPECT_EQ(
        std::vector<int>({a.action, a.frameCount, a.delay, a.repeatCount, a.backward, a.pingPong}),
        (std::vector<int>{12, 5, 3, 2, 1, 0}));
}

// Every field of the message at its offset: each value differs, and the heights are signed.
TEST_F(EnvironmentHandlersTest, GraphicEffectsReadEveryFieldAtItsOffset) {
    auto effect = [](uint8_t type, uint8_t speed, uint8_t duration, uint8_t reverse, uint8_t bounce,
                     uint8_t fixedDirection, uint8_t explode) {
        return MsgBytes(0x70)
            .U8(type)
            .U32(0)
            .U32(0)
            .U16(0x1234)
            .U16(101)
            .U16(102)
            .U8(0xFC)  // -4
            .U16(104)
            .U16(105)
            .U8(0xFE)  // -2
            .U8(speed)
            .U8(duration)
            .U8(reverse)
            .U8(bounce)
            .U8(fixedDirection)
            .U8(explode)
            .Done();
    };
    // A flight from (101, 102, -4) to (104, 105, -2): straight down the screen by
    // 22 * 6 + 4 * -2 = 124 pixels, in 124 div (2 * 2 + 10) = 8 steps.
    Feed(effect(0, 2, 77, 1, 1, 1, 1));
    ASSERT_NE(g_GumpManager->head, nullptr);
    ASSERT_TRUE(g_GumpManager->head->IsMissileGump());
    auto* flight = static_cast<CMissileGump*>(g_GumpManager->head);
    EXPECT_EQ(std::vector<int>({flight->targetX, flight->targetY, flight->targetZ}),
              (std::vector<int>{104, 105, -2}));
    EXPECT_EQ(flight->destY - flight->y, 124);
    // One tick more than the 8 steps (8 * 14 = 112, and the remaining 12 pixels make no further
    // step). The duration byte, 77, plays no part in a flight.
    EXPECT_EQ(flight->ticksLeft, 9);
    EXPECT_EQ(std::vector<int>({int{flight->firstArt}, int{flight->lastArt}, int(flight->reaim),
                                int(flight->explode), int(flight->stationary)}),
              (std::vector<int>{0x1234, 0x1234, 0, 1, 0}));
    ASSERT_NE(flight->missileObj, nullptr);
    EXPECT_EQ(flight->missileObj->z, -4);
    // The flight is deleted so that the next effect is the one found at the head of the list.
    delete flight;
    // Art at the source place: speed, duration, reverse and bounce.
    Feed(effect(2, 3, 77, 1, 0, 1, 1));
    ASSERT_NE(g_GumpManager->head, nullptr);
    auto* at = static_cast<CMissileGump*>(g_GumpManager->head);
    // The place is the source (101, 102, -4), not the target (104, 105, -2) that the message also
    // carries. Explode stays 0 although the message sets it to 1.
    EXPECT_EQ(
        std::vector<int>({at->targetX, at->targetY, at->targetZ, at->frameDelay, at->ticksLeft,
                          int(at->reverse), int(at->bounce), int(at->explode)}),
        (std::vector<int>{101, 102, -4, 8, 77, 1, 0, 0}));
    delete at;
}

// A flood of effects in one frame: each is made, and every one of them has ended within the
// longest life an effect can have.
TEST_F(EnvironmentHandlersTest, AThousandEffectsInOneFrameAllEnd) {
    Describe(0x200, 0x0190, 101, 101);
    for (int i = 0; i < 1000; ++i) {
        // The four types take turns, 250 messages each. Type 0 flies towards the mobile, while the
        // others name it as their source.
        const uint8_t type = static_cast<uint8_t>(i % 4);
        Feed(MsgBytes(0x70)
                 .U8(type)
                 .U32(type == 0 ? 0 : 0x200)
                 .U32(type == 0 ? 0x200 : 0)
                 .U16(0x1000)
                 .U16(90)
                 .U16(100)
                 .U8(0)
                 .U16(110)
                 .U16(100)
                 .U8(0)
                 .U8(0)
                 .U8(0)  // duration 0: the longest, 256 ticks
                 .U8(0)
                 .U8(1)
                 .U8(0)
                 .U8(1)
                 .Done());
    }
    auto effects = [] {
        int n = 0;
        for (CGump* g = g_GumpManager->head; g; g = g->next) n += g->IsMissileGump();
        return n;
    };
    EXPECT_EQ(effects(), 1000);
    // The limit of 300 lies above the longest life of 256 ticks, so an effect that never ended
    // would fail the check below instead of hanging the test.
    for (int tick = 0; tick < 300 && effects() > 0; ++tick) g_GumpManager->TickGumps();
    EXPECT_EQ(effects(), 0);
    // Ended effects must also leave the mobile's own list, or it would keep a pointer to a freed
    // gump.
    EXPECT_EQ(Mobile(0x200)->attachedEffects, nullptr);
}

TEST_F(EnvironmentHandlersTest, DisconnectClosesTheProgramAndDropsWhatFollowsIt) {
    // Both messages go into one buffer and arrive in a single Feed, so the item is already waiting
    // behind the disconnect when that is handled.
    Bytes stream = MsgBytes(0x26).U32(0).Done();
    const Bytes item =
        MsgBytes(0x1A, true).U32(0x40000030).U16(0x0E10).U16(101).U16(101).U8(0).Done();
    stream.insert(stream.end(), item.begin(), item.end());
    Feed(stream);
    EXPECT_EQ(g_ClosingFlag, 1u);
    EXPECT_EQ(g_World->FindObject(0x40000030), nullptr);
    EXPECT_EQ(g_App->connection->receiveFill, 0);
    g_ClosingFlag = 0;  // the world's objects leave their lists as the test ends
}

}  // namespace
