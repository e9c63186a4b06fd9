// The body frames of anim.mul: which entry a body's action and direction use, and the pixels
// that drawing, shadowing and picking a frame touch.
#include <gtest/gtest.h>

#include <vector>

#include "BlitterTestSupport.h"
#include "fixtures/AnimFile.h"
#include "world/AnimFrames.h"
#include "world/ViewOffset.h"

namespace {

using fixtures::AnimEntryBytes;
using fixtures::AnimFrameSpec;
using fixtures::AnimRun;

TEST(AnimEntryIndex, FollowsTheBodyRangesAndTheDirectionTable) {
    // Bodies below 200 have 110 entries each, the animals from 200 have 65 starting at 22000, and
    // people from 400 have 175 starting at 35000. An action takes five entries, for directions 3
    // to 7 in that order; directions 0, 1 and 2 borrow 6, 5 and 4 mirrored. The action is not held
    // to the body's own count: 34 on body 199 gives 22064, past the start of the animals.
    struct Case {
        uint32_t body, action, direction;
        int32_t index;
        bool mirrored;
    } cases[] = {
        {400, 0, 2, 35001, true},     // a person facing east: south-east's frames mirrored
        {400, 0, 4, 35001, false},    // facing south
        {400, 0, 0x82, 35001, true},  // running east
        {0, 0, 3, 0, false},          // south-east is the first of every action
        {0, 0, 0, 3, true},           // north shows west mirrored
        {0, 0, 1, 2, true},           // north-east shows south-west mirrored
        {0, 0, 7, 4, false},          // north-west
        {0, 0, 6, 3, false},          // west
        {0, 0, 5, 2, false},          // south-west
        {199, 34, 7, 22064, false},   // 199 * 110 + 34 * 5 + 4
        {200, 8, 3, 22040, false},    // the first animal
        {399, 0, 3, 34935, false},    // 22000 + 199 * 65
        {401, 1, 6, 35183, false},    // 35000 + 175 + 5 + 3
        {402, 21, 3, 35455, false},   // 35000 + 2 * 175 + 105
    };
    for (const Case& c : cases) {
        EXPECT_EQ(AnimEntryIndex(c.body, c.action, c.direction), c.index)
            << c.body << " " << c.action << " " << c.direction;
        EXPECT_EQ(AnimMirrored(c.direction), c.mirrored) << c.direction;
    }
}

// Differs from all the palette colours below, so that any pixel written shows up.
constexpr uint16_t kUntouched = 0x7FFF;
constexpr int32_t kPitch = 16, kRows = 12;
// Palette colours 1 to 6.
const std::vector<uint16_t> kPalette = {0, 0x0401, 0x0802, 0x0C03, 0x1004, 0x1405, 0x1806};

// Three runs: row -3 from x -2 (colours 1, 2, 3), row -1 at x 0 (4) and from x 1 (5, 6).
AnimFrameSpec ThreeRuns() {
    // Offsets count from the anchor, with negative rows above it. The runs differ in length and
    // start on both sides of the anchor, so a mirrored run that is misplaced by its length cannot
    // go unnoticed.
    AnimFrameSpec f;
    f.centreX = 2;
    f.centreY = 0;
    f.width = 4;
    f.height = 3;
    f.runs = {{-2, -3, "\x01\x02\x03"}, {0, -1, "\x04"}, {1, -1, "\x05\x06"}};
    return f;
}

// Draws into a small 16 by 12 target owned by the fixture. bytes is a member because
// AnimEntry::From gets just a pointer to it, so the string has to live as long as entry and frame
// are used.
struct AnimDrawTest : BlitterTest {
    std::string bytes;
    AnimEntry entry;
    AnimFrame frame;
    std::vector<uint16_t> target = std::vector<uint16_t>(kPitch * kRows, kUntouched);

    void Make(const std::vector<uint16_t>& palette, const AnimFrameSpec& spec) {
        bytes = AnimEntryBytes(palette, {spec});
        entry = AnimEntry::From(reinterpret_cast<const uint8_t*>(bytes.data()),
                                static_cast<uint32_t>(bytes.size()));
        ASSERT_TRUE(entry);
        ASSERT_TRUE(entry.Frame(0, frame));
    }
    void SetUp() override {
        BlitterTest::SetUp();
        SetAnimTarget(target.data(), kPitch);
    }
    void TearDown() override {
        // The drawing code holds the target in shared state, so it is taken away before the vector
        // dies with the fixture.
        SetAnimTarget(nullptr, 0);
        BlitterTest::TearDown();
    }
    // Every pixel: the listed ones hold their colour, the others are untouched.
    void ExpectPixels(const std::vector<std::pair<std::pair<int, int>, uint16_t>>& drawn) {
        // Builds the whole expected picture, with each place given as x, y, so a stray pixel fails
        // the test as surely as a missing one.
        std::vector<uint16_t> want(kPitch * kRows, kUntouched);
        for (const auto& [at, colour] : drawn) want[at.second * kPitch + at.first] = colour;
        for (int32_t y = 0; y < kRows; ++y)
            for (int32_t x = 0; x < kPitch; ++x)
                EXPECT_EQ(target[y * kPitch + x], want[y * kPitch + x]) << x << "," << y;
    }
};

TEST_F(AnimDrawTest, RunsAreDrawnFromTheAnchorAndMirroredWithTheirBytesReversed) {
    Make(kPalette, ThreeRuns());
    // With the anchor at (5, 8), the run at x -2 in row -3 starts at x 5 - 2 = 3, y 8 - 3 = 5.
    DrawAnimFrame(false, 0, 5, 8, {0, 0, kPitch, kRows}, entry.Palette(), frame);
    ExpectPixels({{{3, 5}, 0x0401},
                  {{4, 5}, 0x0802},
                  {{5, 5}, 0x0C03},
                  {{5, 7}, 0x1004},
                  {{6, 7}, 0x1405},
                  {{7, 7}, 0x1806}});
    // ExpectPixels wants everything unlisted to be untouched, so the earlier drawing must be wiped
    // first.
    std::fill(target.begin(), target.end(), kUntouched);
    DrawAnimFrame(true, 0, 5, 8, {0, 0, kPitch, kRows}, entry.Palette(), frame);
    // x = 5 - offset - count: runs start at 4, 4 and 2.
    ExpectPixels({{{4, 5}, 0x0C03},
                  {{5, 5}, 0x0802},
                  {{6, 5}, 0x0401},
                  {{4, 7}, 0x1004},
                  {{2, 7}, 0x1806},
                  {{3, 7}, 0x1405}});
}

TEST_F(AnimDrawTest, TheClipCutsRowsAndColumnsOnEverySide) {
    Make(kPalette, ThreeRuns());
    // The clip is left, top, right, bottom, with right and bottom outside it. Rows 6 and 7 and
    // columns 4 to 6 remain, so row 5 goes entirely and row 7 loses its pixel at x 7.
    DrawAnimFrame(false, 0, 5, 8, {4, 6, 7, 8}, entry.Palette(), frame);
    ExpectPixels({{{5, 7}, 0x1004}, {{6, 7}, 0x1405}});
    std::fill(target.begin(), target.end(), kUntouched);
    DrawAnimFrame(false, 0, 5, 8, {0, 0, kPitch, 6}, entry.Palette(), frame);
    ExpectPixels({{{3, 5}, 0x0401}, {{4, 5}, 0x0802}, {{5, 5}, 0x0C03}});
    std::fill(target.begin(), target.end(), kUntouched);
    // Columns 3 and 4 remain. A mirrored run must lose bytes from the opposite end: the first run
    // covers x 4 to 6 and keeps its last byte, colour 3, at x 4.
    DrawAnimFrame(true, 0, 5, 8, {3, 0, 5, kRows}, entry.Palette(), frame);
    ExpectPixels({{{4, 5}, 0x0C03}, {{4, 7}, 0x1004}, {{3, 7}, 0x1405}});
}

TEST_F(AnimDrawTest, TheViewOffsetMovesTheAnchorIntoTheBackBuffer) {
    Make(kPalette, ThreeRuns());
    g_ViewOffset = {100, 200};
    // The anchor less the view offset is (105 - 100, 208 - 200) = (5, 8), the same place as in the
    // tests above. The clip is already in back buffer coordinates and does not move.
    DrawAnimFrame(false, 0, 105, 208, {0, 0, kPitch, kRows}, entry.Palette(), frame);
    g_ViewOffset = {};
    EXPECT_EQ(target[5 * kPitch + 3], 0x0401);
    EXPECT_EQ(target[7 * kPitch + 7], 0x1806);
}

TEST_F(AnimDrawTest, HuesRecolourAllOrOnlyGreyColoursAndAHuePastTheTableRecoloursNone) {
    MakeHues();
    // Red 16; grey 16; black (grey, red 0).
    AnimFrameSpec f;
    f.runs = {{0, 0, std::string("\x01\x02\x03", 3)}};
    Make({0, 0x4000, 0x4210, 0x0000}, f);
    // A hue counts from 1, so table index n is asked for as n + 1, and 0 means no recolouring. The
    // bit 0x8000 limits it to grey colours, those with equal red, green and blue. The red value
    // picks the colour from the hue: 16 for the first two palette colours, 0 for black. 0x4000 is
    // pure red, so the grey-only hue leaves it alone.
    struct Case {
        uint16_t hue;
        uint16_t p1, p2, p3;
    } cases[] = {
        {0, 0x4000, 0x4210, 0x0000},
        {kTestHueIndex + 1, kHueColour16, kHueColour16, kHueColour0},
        {0x8000 | (kTestHueIndex + 1), 0x4000, kHueColour16, kHueColour0},
        {0x7FFF, 0x4000, 0x4210, 0x0000},
        {0x8000, 0x4000, 0x4210, 0x0000},
    };
    for (const Case& c : cases) {
        // No wipe is needed between cases, because each draw covers the same three pixels.
        DrawAnimFrame(false, c.hue, 2, 3, {0, 0, kPitch, kRows}, entry.Palette(), frame);
        EXPECT_EQ(target[3 * kPitch + 2], c.p1) << c.hue;
        EXPECT_EQ(target[3 * kPitch + 3], c.p2) << c.hue;
        EXPECT_EQ(target[3 * kPitch + 4], c.p3) << c.hue;
    }
}

// Rows -4 (three pixels from x -1), -3 (odd: no shadow), -2 (one at x 2) and 0 (two at x 0).
AnimFrameSpec ShadowRuns() {
    AnimFrameSpec f;
    f.runs = {{-1, -4, "\x01\x01\x01"}, {0, -3, "\x01\x01"}, {2, -2, "\x01"}, {0, 0, "\x01\x01"}};
    return f;
}

TEST_F(AnimDrawTest, TheShadowIsHalfHeightSlantedLeftAndSkipsOddRows) {
    Make(kPalette, ShadowRuns());
    // Halving shifts the lowest bit of each channel into the top of the next one; the mask clears
    // those bits.
    constexpr uint16_t kDark = 0x3DEF;  // (0x7FFF >> 1) & 0x3DEF
    // A pixel in row r lands at y 8 + r / 2 and moves right by half its height above the anchor.
    // Row -4 from x -1 becomes y 6 from x 6 - 1 + 2 = 7, and row -2 at x 2 becomes y 7 at x 9.
    DrawShadow(false, 6, 8, {0, 0, kPitch, kRows}, frame);
    ExpectPixels({{{7, 6}, kDark},
                  {{8, 6}, kDark},
                  {{9, 6}, kDark},
                  {{9, 7}, kDark},
                  {{6, 8}, kDark},
                  {{7, 8}, kDark}});
    std::fill(target.begin(), target.end(), kUntouched);
    // Mirroring turns the runs around but not the slant: row -4 starts at 6 + 1 - 3 + 2 = 6. The
    // clip ends at y 8, which removes row 0.
    DrawShadow(true, 6, 8, {0, 0, kPitch, 8}, frame);
    ExpectPixels({{{6, 6}, kDark}, {{7, 6}, kDark}, {{8, 6}, kDark}, {{4, 7}, kDark}});
}

TEST_F(AnimDrawTest, APixelIsHitOnlyOnARunOfItsRow) {
    Make(kPalette, ThreeRuns());
    // Picking has to agree with drawing at the same anchor. Unmirrored, row 5 is hit from x 3 to 5
    // and row 7 from 5 to 7; mirrored, they become 4 to 6 and 2 to 4. Rows 6 and 8 hold no run.
    struct Case {
        int32_t x, y;
        bool mirror, hit;
    } cases[] = {
        {3, 5, false, true},  {5, 5, false, true}, {6, 5, false, false}, {2, 5, false, false},
        {5, 7, false, true},  {7, 7, false, true}, {8, 7, false, false}, {5, 6, false, false},
        {5, 8, false, false}, {4, 5, true, true},  {3, 5, true, false},  {2, 7, true, true},
        {5, 7, true, false},  {4, 7, true, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GetAnimFramePixel(c.x, c.y, c.mirror, 5, 8, frame), c.hit)
            << c.x << "," << c.y << " mirror " << c.mirror;
}

TEST(AnimEntry, FramesAndRunsNeverReachPastTheEntry) {
    AnimFrameSpec missing;
    missing.present = false;
    std::string bytes = AnimEntryBytes(kPalette, {ThreeRuns(), missing});
    auto at = reinterpret_cast<const uint8_t*>(bytes.data());
    const auto size = static_cast<uint32_t>(bytes.size());
    AnimEntry entry = AnimEntry::From(at, size);
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry.FrameCount(), 2u);
    AnimFrame frame;
    EXPECT_TRUE(entry.Frame(0, frame));
    EXPECT_EQ(frame.width, 4);
    EXPECT_EQ(frame.height, 3);
    EXPECT_EQ(frame.centreX, 2);
    EXPECT_FALSE(entry.Frame(1, frame));  // offset 0
    EXPECT_FALSE(entry.Frame(2, frame));  // past the count

    EXPECT_FALSE(AnimEntry::From(at, 515));                // no room for the count
    // An entry is 512 bytes of palette, a 4-byte frame count and a 4-byte offset per frame, here
    // 524 bytes before the first frame. From refuses an entry whose count or table is incomplete,
    // while a cut frame is refused later, by Frame.
    EXPECT_FALSE(AnimEntry::From(at, 512 + 4 + 4));        // the offset table is cut
    AnimEntry header = AnimEntry::From(at, 512 + 12 + 7);  // the first header is cut
    ASSERT_TRUE(header);
    EXPECT_FALSE(header.Frame(0, frame));

    // Cut inside the first run's bytes: nothing of it is read or drawn.
    AnimEntry cut = AnimEntry::From(at, 512 + 12 + 8 + 4 + 2);
    ASSERT_TRUE(cut.Frame(0, frame));
    EXPECT_FALSE(GetAnimFramePixel(3, 5, false, 5, 8, frame));
}

}  // namespace
