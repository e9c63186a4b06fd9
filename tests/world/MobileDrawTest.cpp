// Mobiles, the player and corpses drawn from anim.mul: their screen boxes, the pixels of body,
// shadow and worn layers, and the death picture.
#include <gtest/gtest.h>

#include <vector>

#include "fixtures/AnimFile.h"
#include "fixtures/DataFileSet.h"
#include "fixtures/DataFilesEnvironment.h"
#include "fixtures/FixtureBytes.h"
#include "fixtures/HuesFile.h"
#include "fixtures/PictureEntries.h"
#include "ingame/CHues.h"
#include "world/AnimFrames.h"
#include "world/CCorpse.h"
#include "world/CMissileGump.h"
#include "world/MobileDraw.h"
#include "world/MobileTestSupport.h"
#include "world/ViewOffset.h"

namespace {

using fixtures::AnimEntryBytes;
using fixtures::AnimFrameSpec;

// From body 400 up an entry is 35000 + (body - 400) * 175 + action * 5 + a direction slot.
// Direction 4 has slot 1, and direction 2 reads the same slot mirrored.
constexpr int32_t kPersonWalkSouth = 35001;  // body 400, action 0, direction 4
// Tile (100, 102) at z 0: column 22 * 6142 + 1, band start 22 * 202 + 20.
constexpr int32_t kAx = 135125, kAy = 4464;
// kDark is kUntouched with each five-bit channel halved, 31 to 15, which is what a shadow leaves
// on the bare target.
constexpr uint16_t kUntouched = 0x7FFF, kDark = 0x3DEF;
constexpr int32_t kPitch = 48, kRows = 32;
// The view offset that puts the anchor at (20, 20) of the target.
constexpr int32_t kViewX = kAx - 20, kViewY = kAy - 20;

// Unmirrored, the picture starts cx left of the anchor and its bottom lies at -cy, so a negative
// cy reaches below the anchor. Frame(3, -2, 8, 10) covers x -3 to 5 and y -8 to 2.
AnimFrameSpec Frame(int16_t cx, int16_t cy, uint16_t w, uint16_t h,
                    std::vector<fixtures::AnimRun> runs = {}) {
    AnimFrameSpec f;
    f.centreX = cx;
    f.centreY = cy;
    f.width = w;
    f.height = h;
    f.runs = std::move(runs);
    return f;
}

// Holds a place in the frame list without a picture, so the frames after it keep their numbers.
AnimFrameSpec Absent() {
    AnimFrameSpec f;
    f.present = false;
    return f;
}

// Colour n equals index n, so a byte in a run is read back as the same pixel value.
const std::vector<uint16_t> kPalette = {0, 0x0001, 0x0002, 0x0003};

// A test writes its extra files, calls Open, places its mobiles, and calls UseTarget before it
// draws.
class MobileDrawTest : public MobileTest {
protected:
    void SetUp() override {
        MobileTest::SetUp();
        fixtures::WriteMinimalDataFiles(env_.ProgramFolder());
    }
    void TearDown() override {
        // The target vector dies with the fixture, so the global drawing target has to let go of
        // it or it would dangle into the next test.
        SetAnimTarget(nullptr, 0);
        MobileTest::TearDown();
    }
    // The data files are opened at the end of this call, so the art or hue files a test needs are
    // written before it.
    void Open(const std::map<int32_t, std::string>& entries) {
        fixtures::WriteAnimFiles(env_.ProgramFolder(), entries);
        env_.Open();
    }
    void UseTarget() {
        SetAnimTarget(target.data(), kPitch);
        g_ViewOffset = {kViewX, kViewY};
    }
    // Offsets count from the anchor and are not checked: they must stay within -20 to 27 across
    // and -20 to 11 down.
    uint16_t At(int32_t dx, int32_t dy) const { return target[(20 + dy) * kPitch + 20 + dx]; }
    static Rect Box(const CRenderObj& o) { return {o.left, o.top, o.right, o.bottom}; }

    std::vector<uint16_t> target = std::vector<uint16_t>(kPitch * kRows, kUntouched);
    fixtures::DataFilesEnvironment env_;
};

// The shadow leans right and adds half the box's height there: facing south the frame ends at 5,
// and half of 10 makes it 10. Mirroring swaps the sides of the centre, so the left edge becomes 3
// - 8 = -5 and the right 3 + 5 = 8. Without a frame the box shrinks to the anchor point.
TEST_F(MobileDrawTest, ScreenBoxesFollowTheFrameTheShadowAndTheBodysState) {
    // The animation counter picks among these frames. Frame 1 ends 4 above the anchor, but its
    // bottom is pulled down to it, which makes the height 10 instead of 6 and the right edge 60 +
    // 5 = 65.
    const std::string person =
        AnimEntryBytes(kPalette, {Frame(3, -2, 8, 10), Frame(0, 4, 60, 6), Absent()});
    // Body 21 lies in a range with 110 entries a body. Nothing is written for body 401, which
    // gives the missing entry.
    Open({{21 * 110 + 1, person}, {kPersonWalkSouth, person}});
    struct Case {
        const char* what;
        uint16_t body;
        uint8_t direction;
        int32_t counter;
        uint8_t status;
        Rect box;
        int32_t cellShift;
    } cases[] = {
        {"facing south", 400, 4, 0, 0, {kAx - 3, kAy - 8, kAx + 10, kAy + 2}, 0},
        {"facing east, mirrored", 400, 2, 0, 0, {kAx - 5, kAy - 8, kAx + 8, kAy + 2}, 0},
        {"a ghost uses the person's frames",
         402,
         4,
         0,
         0,
         {kAx - 3, kAy - 8, kAx + 10, kAy + 2},
         0},
        {"bottom held at the anchor, wide", 400, 4, 1, 0, {kAx, kAy - 10, kAx + 65, kAy}, 1},
        {"no shadow for body 21", 21, 4, 0, 0, {kAx - 3, kAy - 8, kAx + 5, kAy + 2}, 0},
        {"missing frame", 400, 4, 2, 0, {kAx, kAy, kAx, kAy}, 0},
        {"missing entry", 401, 4, 0, 0, {kAx, kAy, kAx, kAy}, 0},
        {"hidden", 400, 4, 0, kStatusHidden, {kAx, kAy, kAx, kAy}, 0},
        {"not a body", 1000, 4, 0, 0, {kAx, kAy, kAx, kAy}, 0},
    };
    uint32_t serial = 2;
    for (const Case& c : cases) {
        // Created as body 1000, which has no frames, so a box with a size can only come from the
        // fields set below.
        CMobile* m = NewMobile(serial++, 1000);
        m->graphic = c.body;
        m->direction = c.direction;
        m->animationCounter = c.counter;
        m->statusFlags = c.status;
        m->CalcScreenBox();
        EXPECT_EQ(Box(*m), c.box) << c.what;
        EXPECT_EQ(m->slices.cellShift, c.cellShift) << c.what;
        // The band start follows the anchor and not the box: it is the same for a box reaching 2
        // below and for a single point.
        EXPECT_EQ(m->slices.bandStart, kAy) << c.what;
    }
}

// The cloak spans x -10 to -6 and y -18 to 2, so it moves the left and top edges. The right edge
// is the body's 5 plus half the body's own height of 10; half the joined height of 20 would give
// 15.
TEST_F(MobileDrawTest, WornLayersWidenTheBoxAndAFrameBeyondTheCountKeepsAMobilesBox) {
    const std::string body = AnimEntryBytes(kPalette, {Frame(3, -2, 8, 10), Frame(3, -2, 8, 10)});
    const std::string cloak = AnimEntryBytes(kPalette, {Frame(10, -2, 4, 20)});
    Open({{kPersonWalkSouth, body}, {35000 + 50 * 175 + 1, cloak}});
    SetWearable(0x1500, 450);
    CMobile* m = NewMobile(2, 400);
    m->direction = 4;
    Wear(m, 0x40000100, 0x1500, 5);
    m->CalcScreenBox();
    EXPECT_EQ(Box(*m), (Rect{kAx - 10, kAy - 18, kAx + 10, kAy + 2}));
    EXPECT_EQ(m->animation.frameCount, 2);  // the entry's own count

    // While an action plays, the frame comes from animation.currentFrame, and 7 is past the
    // entry's two frames.
    m->actionPlaying = 1;
    m->animation.action = 0;
    m->animation.currentFrame = 7;
    // Marker values: a recalculated box would overwrite them.
    m->left = m->top = m->right = m->bottom = 5;
    m->CalcScreenBox();
    EXPECT_EQ(Box(*m), (Rect{5, 5, 5, 5}));
}

// The order shows in which pixel wins: shadow first, then body, then worn layers. A shadow pixel
// falls at half its height above the anchor and moves right by as much, so row -2 from x -1 lands
// on row -1 at 0 and 1, while row 0 lands on itself and is covered by the body.
TEST_F(MobileDrawTest, TheBodyItsShadowAndItsVisibleLayersAreDrawnInOrder) {
    using fixtures::AnimRun;
    const std::string body = AnimEntryBytes(
        kPalette,
        {Frame(1, 0, 3, 3, {AnimRun{-1, -2, "\x01\x01"}, AnimRun{-1, 0, "\x01\x01\x01"}})});
    const std::string tunic =
        AnimEntryBytes(kPalette, {Frame(0, 0, 1, 1, {AnimRun{0, -2, "\x02"}})});
    const std::string legs =
        AnimEntryBytes(kPalette, {Frame(0, 0, 1, 1, {AnimRun{5, -5, "\x03"}})});
    const std::string hair =
        AnimEntryBytes(kPalette, {Frame(0, 0, 1, 1, {AnimRun{-5, -5, "\x03"}})});
    // Action 0, direction 4 of an animation number: 450 gives 35000 + 8750 + 1 = 43751.
    auto entryOf = [](int32_t anim) { return 35000 + (anim - 400) * 175 + 1; };
    Open({{kPersonWalkSouth, body},
          {entryOf(450), tunic},
          {entryOf(451), legs},
          {entryOf(453), hair}});
    SetWearable(0x1500, 450);
    SetWearable(0x1501, 451);
    SetWearable(0x1502, 452);
    SetWearable(0x1503, 453, 0, 11);
    // Both hoods use animation 454, which has no entry, so neither paints a pixel. Only the item's
    // graphic decides: 0x204E hides the hair, 0x1504 does not.
    SetWearable(0x204E, 454);
    SetWearable(0x1504, 454);
    struct Case {
        uint16_t hood;
        uint16_t hairPixel;
    } cases[] = {{0x204E, kUntouched}, {0x1504, 0x0003}};
    uint32_t serial = 2, itemSerial = 0x40000100;
    for (const Case& c : cases) {
        // Pixels left by the previous case would spoil the count below.
        std::fill(target.begin(), target.end(), kUntouched);
        CMobile* m = NewMobile(serial++, 400);
        m->direction = 4;
        Wear(m, itemSerial++, 0x1500, 5);
        Wear(m, itemSerial++, 0x1501, 3);   // under the robe
        Wear(m, itemSerial++, 0x1502, 24);  // the robe: no frames
        Wear(m, itemSerial++, 0x1503, 11);
        Wear(m, itemSerial++, c.hood, 22);
        UseTarget();
        m->Draw({0, 0, kPitch, kRows});
        EXPECT_EQ(At(-1, -2), 0x0001) << c.hood;
        EXPECT_EQ(At(0, -2), 0x0002) << c.hood;  // the tunic over the body
        EXPECT_EQ(At(0, -1), kDark) << c.hood;   // row -2's shadow, one right
        EXPECT_EQ(At(1, -1), kDark) << c.hood;
        EXPECT_EQ(At(-1, 0), 0x0001) << c.hood;  // the body over row 0's shadow
        EXPECT_EQ(At(1, 0), 0x0001) << c.hood;
        EXPECT_EQ(At(5, -5), kUntouched) << c.hood;  // covered legs
        EXPECT_EQ(At(-5, -5), c.hairPixel) << c.hood;
        // The count catches stray pixels outside the places checked: five of the body, one of them
        // under the tunic, and two of shadow make 7, and visible hair adds one.
        int32_t changed = 0;
        for (uint16_t p : target) changed += p != kUntouched;
        EXPECT_EQ(changed, c.hairPixel == kUntouched ? 7 : 8) << c.hood;
        m->Release();
    }
}

TEST_F(MobileDrawTest, AHiddenMobileIsNeitherDrawnNorPickedAndAHiddenPlayerIsDrawnWithoutShadow) {
    using fixtures::AnimRun;
    const std::string body =
        AnimEntryBytes(kPalette, {Frame(0, 0, 2, 3, {AnimRun{0, -2, "\x01\x01"}})});
    Open({{kPersonWalkSouth, body}});
    CMobile* m = NewMobile(2, 400);
    m->direction = 4;
    UseTarget();
    // Picking follows the painted pixels: the run covers x 0 and 1 on row -2, so x 2 misses.
    EXPECT_TRUE(BodyFrameHit(*m, kAx, kAy - 2));
    EXPECT_TRUE(BodyFrameHit(*m, kAx + 1, kAy - 2));
    EXPECT_FALSE(BodyFrameHit(*m, kAx + 2, kAy - 2));
    m->statusFlags = kStatusHidden;
    EXPECT_FALSE(BodyFrameHit(*m, kAx, kAy - 2));
    m->Draw({0, 0, kPitch, kRows});
    for (uint16_t p : target) ASSERT_EQ(p, kUntouched);

    // The player at (100, 102) too, hidden: no shadow pixel at row -1.
    g_Player->direction = 4;
    PlaceAtTile(g_Player, 100, 102, 0);
    g_Player->statusFlags = kStatusHidden;
    g_Player->Draw({0, 0, kPitch, kRows});
    EXPECT_EQ(At(0, -2), 0x0001);  // hue 946 is past this test's empty hue table
    EXPECT_EQ(At(1, -1), kUntouched);
    // The target is not cleared between the two draws. The first left (1, -1) untouched, so the
    // dark pixel there comes from the second.
    g_Player->statusFlags = 0;
    g_Player->Draw({0, 0, kPitch, kRows});
    EXPECT_EQ(At(1, -1), kDark);
    EXPECT_TRUE(BodyFrameHit(*g_Player, kAx + 1, kAy - 2));
}

TEST_F(MobileDrawTest, ACorpseShowsItsDeathFrameAndIsCutAtItsBandStart) {
    using fixtures::AnimRun;
    // Body 200 facing south: action 8, frame 3 of entry 22000 + 40 + 1.
    const std::string death = AnimEntryBytes(
        kPalette, {Absent(), Absent(), Absent(),
                   Frame(2, -1, 5, 4, {AnimRun{-2, -3, "\x01\x01\x01"}, AnimRun{0, 1, "\x02"}})});
    Open({{22041, death}});
    auto* corpse = new CCorpse(0x40000050, 0x2006);
    // A corpse takes its body from amount, not from its graphic 0x2006.
    corpse->amount = 200;
    corpse->direction = 4;
    PlaceAtTile(corpse, 100, 102, 0);
    // The frame alone sets the box: the right edge is -2 + 5 = 3, with no half height added for a
    // shadow.
    EXPECT_EQ(Box(*corpse), (Rect{kAx - 2, kAy - 3, kAx + 3, kAy + 1}));
    UseTarget();
    corpse->Draw({0, 0, kPitch, kRows});
    EXPECT_EQ(At(-2, -3), 0x0001);
    EXPECT_EQ(At(0, -3), 0x0001);
    EXPECT_EQ(At(1, -3), kUntouched);
    EXPECT_EQ(At(0, 1), kUntouched);  // below the band start: the slices draw it
    EXPECT_EQ(At(0, 0), kUntouched);  // no shadow

    corpse->direction = 3;  // entry 22040 is missing: a point box
    corpse->CalcScreenBox();
    EXPECT_EQ(Box(*corpse), (Rect{kAx, kAy, kAx, kAy}));
}

// A hue replaces a pixel by the entry its red part selects. Both palette colours have red 16, so a
// fully hued pixel becomes colours[16], while the flagged cap changes only where red, green and
// blue are equal.
TEST_F(MobileDrawTest, GhostsAndTheLivingSeeEachOtherGreyAndFlaggedItemsHueOnlyGreyColours) {
    using fixtures::AnimRun;
    FixtureHue ghost, blue;
    // A lookup at a wrong index would show up as 0x0421 instead of 0x001F.
    for (uint16_t& c : ghost.colours) c = 0x0421;
    ghost.colours[16] = 0x001F;
    blue.colours[16] = 0x03E0;
    // Hue numbers start at 1 and the file's entries at 0, so hue 5 is entry 4.
    fixtures::WriteFixtureFile(env_.ProgramFolder(), "hues.mul",
                               HuesFile({{kGhostHue - 1, ghost}, {4, blue}}));
    g_Hues.Construct();
    const std::vector<uint16_t> palette = {0, 0x4000, 0x4210};  // red 16; grey 16
    const std::string body =
        AnimEntryBytes(palette, {Frame(0, 0, 2, 3, {AnimRun{0, -2, "\x01\x02"}})});
    const std::string cap =
        AnimEntryBytes(palette, {Frame(0, 0, 2, 5, {AnimRun{0, -4, "\x01\x02"}})});
    Open({{kPersonWalkSouth, body}, {35000 + 50 * 175 + 1, cap}});
    // The third argument carries the item's flags; 0x40000 limits its hue to grey colours.
    SetWearable(0x1500, 450, 0x40000);
    struct Case {
        const char* what;
        uint16_t body, playerBody, hue;
        uint16_t red, grey;
    } cases[] = {
        {"both living", 400, 400, 0, 0x4000, 0x4210},
        {"the dead see the living grey", 400, 402, 0, 0x001F, 0x001F},
        {"the living see ghosts grey", 402, 400, 0, 0x001F, 0x001F},
        {"ghosts see ghosts as they are", 402, 403, 0, 0x4000, 0x4210},
        {"the mobile's own hue", 400, 400, 5, 0x03E0, 0x03E0},
    };
    uint32_t serial = 2;
    for (const Case& c : cases) {
        std::fill(target.begin(), target.end(), kUntouched);
        g_Player->graphic = c.playerBody;
        CMobile* m = NewMobile(serial++, c.body);
        m->direction = 4;
        m->hue = c.hue;
        Wear(m, 0x40000100 + serial, 0x1500, 6)->hue = 5;
        UseTarget();
        m->Draw({0, 0, kPitch, kRows});
        EXPECT_EQ(At(0, -2), c.red) << c.what;
        EXPECT_EQ(At(1, -2), c.grey) << c.what;
        // True when exactly one of the two is a ghost. The ghost hue then covers the whole cap,
        // its red pixel included, in spite of the cap's flag and own hue.
        const bool ghostly = (c.body == 402) != (c.playerBody >= 402);
        EXPECT_EQ(At(0, -4), ghostly ? 0x001F : 0x4000) << c.what;  // the cap: only grey hued
        EXPECT_EQ(At(1, -4), ghostly ? 0x001F : 0x03E0) << c.what;
        m->Release();
    }
    // The player and the hue table are global, so both are put back for the tests that follow.
    g_Player->graphic = 400;
    g_Hues.Destroy();
}

// The horse ends at 20, and half its width of 20 takes it to 30, past the rider's 5 + 5 = 10. The
// other three edges are the rider's.
TEST_F(MobileDrawTest, AMountReachesHalfItsWidthFurtherAndAttachedEffectsWidenTheBox) {
    const std::string body = AnimEntryBytes(kPalette, {Frame(3, -2, 8, 10)});
    const std::string horse = AnimEntryBytes(kPalette, {Frame(0, 0, 20, 4)});
    // Riding at a walk: action 23 of the body and of the horse (animation number 700). The
    // attached effects' arts: 60 x 30 and 5 x 5.
    WriteArtFiles(env_.ProgramFolder(),
                  {{0x4000 + 0x3000, {StaticArtFromPixels(60, 30, std::vector<uint16_t>(1800, 1))}},
                   {0x4000 + 0x3001, {StaticArtFromPixels(5, 5, std::vector<uint16_t>(25, 1))}}});
    Open({{35000 + 23 * 5 + 1, body}, {35000 + 300 * 175 + 23 * 5 + 1, horse}});
    SetWearable(0x0F03, 700);
    CMobile* m = NewMobile(2, 400);
    m->direction = 4;
    Wear(m, 0x40000100, 0x0F03, kMountLayer);
    m->CalcScreenBox();
    EXPECT_EQ(Box(*m), (Rect{kAx - 3, kAy - 8, kAx + 30, kAy + 2}));

    // The larger effect sets the margins: (60 - 33) / 2 truncates to 13, and (30 - 10) / 2 is 10.
    // The 5 x 5 one fits inside the box and does not shrink them, though it comes second.
    CMissileGump::NewAttached(*m, 0x3000, 10, 5, false, false)->AddToParent(nullptr);
    CMissileGump::NewAttached(*m, 0x3001, 10, 5, false, false)->AddToParent(nullptr);
    m->CalcScreenBox();
    // 33 wide: 13 more on each side; 10 tall: 10 more above and below.
    EXPECT_EQ(Box(*m), (Rect{kAx - 16, kAy - 18, kAx + 43, kAy + 12}));
    EXPECT_EQ(m->effectMarginX, 13u);
    EXPECT_EQ(m->effectMarginY, 10u);
}

}  // namespace
