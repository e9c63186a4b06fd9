// Which action and frame a body shows from its state, and the worn layers' draw order.
#include <gtest/gtest.h>

#include "world/AnimActions.h"
#include "world/AnimFrames.h"
#include "world/MobileTestSupport.h"

namespace {

constexpr uint16_t kSword = 0x0F00, kStaff = 0x0F01, kTorch = 0x0F02, kHorse = 0x0F03;
constexpr uint16_t kWalkTool = 0x0F04;

// The wearables carry animation numbers chosen to land on different sides of the choices: a weapon
// that changes the walk, one that changes the war stance, a light that is drawn with actions of
// its own, a mount, and a tool that leaves the walk alone.
class AnimActionsTest : public MobileTest {
protected:
    void SetUp() override {
        MobileTest::SetUp();
        SetWearable(kSword, 600);  // not in the plain-walk list
        SetWearable(kStaff, 611);  // a war-mode stance
        SetWearable(kTorch, 500, kTileFlagLightSource);
        SetWearable(kHorse, 700);
        SetWearable(kWalkTool, 576);  // walks plainly
    }
};

// One row of the resting table. body is the mobile's own graphic, while b may be the number of
// something it wears: the torch rows draw 500 on body 400. A zero in layer1, layer2 or mount
// leaves that layer empty.
struct ActionCase {
    const char* what;
    uint16_t body;
    uint32_t b;  // the animation number drawn
    bool idle, war, running;
    uint16_t layer1, layer2, mount;
    // The running count that a moving action takes its frame from, wrapped at the length of the
    // cycle: a walk of nine frames at counter 10 shows frame 1. Most idle rows show frame 0
    // whatever the counter is.
    int32_t counter;
    int32_t action, frame;
};

TEST_F(AnimActionsTest, TheRestingChoiceFollowsBodyAndState) {
    // The rows follow the body ranges first: monsters below 200, animals from 200, people from
    // 400. Among people a mount overrides the walk and the stance, and war mode changes the idle
    // action, except for body 402, which stands with action 4 even with a war weapon in hand.
    const ActionCase cases[] = {
        {"monster idle", 50, 50, true, false, false, 0, 0, 0, 7, 1, 0},
        {"fidgeting monster idle", 13, 13, true, false, false, 0, 0, 0, 7, 8, 2},  // 7 mod 5
        {"running monster", 5, 5, false, false, true, 0, 0, 0, 12, 19, 3},         // 12 mod 9
        {"other monster running", 50, 50, false, false, true, 0, 0, 0, 12, 0, 3},
        {"150-199 idle", 160, 160, true, false, false, 0, 0, 0, 4, 2, 0},
        {"150-199 running", 160, 160, false, false, true, 0, 0, 0, 11, 1, 2},
        {"animal walking", 250, 250, false, false, false, 0, 0, 0, 6, 0, 2},  // 6 mod 4
        {"animal running", 250, 250, false, false, true, 0, 0, 0, 5, 1, 1},
        {"person idle", 400, 400, true, false, false, 0, 0, 0, 9, 4, 0},
        {"person idle in war", 400, 400, true, true, false, 0, 0, 0, 9, 7, 0},
        {"war stance in hand 1", 400, 400, true, true, false, kStaff, 0, 0, 9, 8, 0},
        {"war stance in hand 2", 400, 400, true, true, false, 0, kStaff, 0, 9, 8, 0},
        {"dead in war stands", 402, 400, true, true, false, kStaff, 0, 0, 9, 4, 0},
        {"walking in war", 400, 400, false, true, false, 0, 0, 0, 10, 15, 1},
        {"walking", 400, 400, false, false, false, 0, 0, 0, 10, 0, 1},
        {"walking armed", 400, 400, false, false, false, 0, kSword, 0, 10, 1, 1},
        {"walking with a plain tool", 400, 400, false, false, false, 0, kWalkTool, 0, 10, 0, 1},
        {"running", 400, 400, false, false, true, 0, 0, 0, 3, 2, 3},
        {"running armed", 400, 400, false, true, true, 0, kSword, 0, 3, 3, 3},
        {"riding", 400, 400, false, false, false, 0, 0, kHorse, 7, 23, 3},
        {"riding fast", 400, 400, false, false, true, 0, 0, kHorse, 7, 24, 3},
        {"riding idle", 400, 400, true, false, false, 0, 0, kHorse, 7, 25, 0},
        {"the held light itself", 400, 500, true, false, false, 0, kTorch, 0, 4, 0, 4},
        {"the held light in war", 400, 500, true, true, false, 0, kTorch, 0, 4, 2, 4},
        {"the held light riding", 400, 500, true, false, false, 0, kTorch, kHorse, 8, 28, 2},
        {"the body beside a light", 400, 400, true, false, false, 0, kTorch, 0, 4, 4, 0},
    };
    // Each case gets a new mobile and new item serials, so nothing worn in one row can affect the
    // next.
    uint32_t serial = 2, itemSerial = 0x40000100;
    for (const ActionCase& c : cases) {
        CMobile* m = NewMobile(serial++, c.body);
        m->idle = c.idle;
        m->warMode = c.war;
        if (c.layer1) Wear(m, itemSerial++, c.layer1, 1);
        if (c.layer2) Wear(m, itemSerial++, c.layer2, 2);
        if (c.mount) Wear(m, itemSerial++, c.mount, kMountLayer);
        // The -1 is the playing frame and means that no action is playing, as with GetAnimFrame,
        // so the choice falls to the mobile's state. The 4 is the direction.
        AnimChoice got = ChooseAnimAction(c.b, 4, c.counter, -1, 0, c.running, *m);
        EXPECT_EQ(got.action, c.action) << c.what;
        EXPECT_EQ(got.frame, c.frame) << c.what;
        // The entry belongs to the number drawn, not to the body, so the torch rows must point
        // into the frames of 500.
        EXPECT_EQ(got.entry, AnimEntryIndex(c.b, static_cast<uint32_t>(c.action), 4)) << c.what;
    }
}

TEST_F(AnimActionsTest, APlayingActionShowsItsFrameAndAnActionPast34ShowsFrame0OfAction0) {
    CMobile* m = NewMobile(2, 400);
    // Frame 3 of action 10 is playing, so the counter of 99 has no say in the frame.
    AnimChoice playing = ChooseAnimAction(400, 3, 99, 3, 10, false, *m);
    EXPECT_EQ(playing.action, 10);
    EXPECT_EQ(playing.frame, 3);
    // 35000 is where body 400 starts; action 10 adds 10 * 5 directions, and direction 3 adds
    // nothing.
    EXPECT_EQ(playing.entry, 35000 + 50);
    AnimChoice last = ChooseAnimAction(400, 3, 99, 2, 34, false, *m);
    EXPECT_EQ(last.action, 34);
    // A person has 35 actions of 5 directions, 175 entries. Action 35 would therefore land on
    // 35175, the first entry of body 401, and the fallback to action 0 keeps the choice within the
    // body.
    AnimChoice beyond = ChooseAnimAction(400, 3, 99, 3, 35, false, *m);
    EXPECT_EQ(beyond.action, 0);
    EXPECT_EQ(beyond.frame, 0);
    EXPECT_EQ(beyond.entry, 35000);
}

TEST_F(AnimActionsTest, CoveredLayersAndTheDrawOrderOfEachDirection) {
    CItem* slots[kLayerCount] = {};
    CItem* some = reinterpret_cast<CItem*>(this);  // only presence is read
    for (int32_t layer : {3, 4, 13, 19, 5}) EXPECT_FALSE(IsLayerCovered(layer, slots)) << layer;
    // The slots fill up one after another, so the checks after 22 is set run with 24 still worn.
    // Layer 24 alone hides 3 and 4 but leaves 13 showing.
    slots[24] = some;
    EXPECT_TRUE(IsLayerCovered(3, slots));
    EXPECT_TRUE(IsLayerCovered(4, slots));
    EXPECT_FALSE(IsLayerCovered(13, slots));
    slots[22] = some;
    EXPECT_TRUE(IsLayerCovered(13, slots));
    EXPECT_TRUE(IsLayerCovered(19, slots));
    EXPECT_FALSE(IsLayerCovered(5, slots));

    // Each row holds the mount first and 25 different layers 1-25.
    for (uint32_t d = 0; d < 8; ++d) {
        const uint8_t* order = LayerDrawOrder(d);
        EXPECT_EQ(order[0], 25);
        // 26 places, so that a layer number from 1 to 25 can be used as the index directly.
        bool seen[26] = {};
        for (int32_t i = 0; i < kLayerOrderLength; ++i) {
            // This has to stop the test before seen is indexed with a layer outside its bounds.
            ASSERT_TRUE(order[i] >= 1 && order[i] <= 25) << d;
            EXPECT_FALSE(seen[order[i]]) << d;
            seen[order[i]] = true;
        }
    }
    // Where the rows differ: the tail, and south-east's cloak (20) right after the mount.
    EXPECT_EQ(LayerDrawOrder(0)[24], 20);
    EXPECT_EQ(LayerDrawOrder(1)[24], 2);
    EXPECT_EQ(LayerDrawOrder(3)[1], 20);
    EXPECT_EQ(LayerDrawOrder(3)[24], 21);
    // The 0x80 bit marks running and is not part of the direction, so 0x87 gives the row of
    // direction 7.
    EXPECT_EQ(LayerDrawOrder(0x87)[22], 2);
}

TEST_F(AnimActionsTest, FootstepActionsLeaveTheWeaponListsOutAndIdleCountsOnlyForThePlayer) {
    CMobile* other = NewMobile(2, 400);
    other->idle = 1;
    // With a sword in layer 2, ChooseAnimAction would walk with action 1 and run with 3. The
    // footstep choice gives 0 and 4 instead, whatever the weapon.
    Wear(other, 0x40000100, kSword, 2);
    struct Case {
        const char* what;
        CMobile* m;
        bool running;
        int32_t counter, action, frame;
    } cases[] = {
        {"an idle mobile still walks", other, false, 7, 0, 7},
        {"an idle mobile runs", other, true, 7, 4, 7},
        {"the idle player stands", g_Player, false, 7, 7, 0},
    };
    g_Player->idle = 1;
    for (const Case& c : cases) {
        AnimChoice got = ChooseFootstepAction(c.m->graphic, c.counter, -1, 0, c.running, *c.m);
        EXPECT_EQ(got.action, c.action) << c.what;
        EXPECT_EQ(got.frame, c.frame) << c.what;
    }
    // An idle player would go on getting the standing action, so this is cleared before the moving
    // cases below.
    g_Player->idle = 0;
    Wear(g_Player, 0x40000101, kTorch, 1);
    // A light in hand does count here: it turns the walk into action 2 and the run into 6.
    EXPECT_EQ(ChooseFootstepAction(400, 1, -1, 0, false, *g_Player).action, 2);
    EXPECT_EQ(ChooseFootstepAction(400, 1, -1, 0, true, *g_Player).action, 6);
    // The mount matters for a person's number but not for the others: with the same rider, number
    // 5 gives the monster's run, and 250 wraps the counter at four frames, 6 mod 4 = 2.
    Wear(other, 0x40000102, kHorse, kMountLayer);
    EXPECT_EQ(ChooseFootstepAction(400, 1, -1, 0, true, *other).action, 24);
    EXPECT_EQ(ChooseFootstepAction(5, 1, -1, 0, true, *other).action, 19);
    EXPECT_EQ(ChooseFootstepAction(250, 6, -1, 0, true, *other).frame, 2);
    // A playing action is taken as it stands, past 34 too.
    AnimChoice playing = ChooseFootstepAction(400, 1, 6, 40, false, *other);
    // ChooseAnimAction would have fallen back to action 0 here.
    EXPECT_EQ(playing.action, 40);
    EXPECT_EQ(playing.frame, 6);
}

}  // namespace
