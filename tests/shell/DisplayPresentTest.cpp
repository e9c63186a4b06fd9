/*
 * Checks how the ring-shaped back buffer reaches the screen: first the split into rectangles for a
 * start offset, then whole frames presented through the headless platform. The piece tests call
 * RingPresentPieces alone and compare positions and source indexes, while the frame tests fill the
 * display's back buffer, set g_RingOffset and compare headless::LastFrame with the ring. Both rest
 * on one rule: screen pixel (x, y) is ring element (y * 640 + x + offset) % kRingSize.
 */
#include <random>

#include "DisplayTestSupport.h"
#include "shell/CMouse.h"
#include "shell/RingPieces.h"

namespace {

struct Piece {
    int x, y, width, height;
    int32_t source;  // back-buffer index of the piece's first pixel
    bool operator==(const Piece&) const = default;
};

// Subtracting the ring's start turns each piece's pixel pointer into an index, so pieces compare
// as plain numbers. The ring's contents don't matter here, and being static keeps the large array
// off the stack.
std::vector<Piece> Pieces(int32_t offset) {
    static uint16_t ring[kRingSize];
    platform::FramePiece pieces[4];
    int count = RingPresentPieces(ring, offset, pieces);
    std::vector<Piece> out;
    for (int i = 0; i < count; ++i) {
        const platform::FramePiece& p = pieces[i];
        EXPECT_EQ(p.pitch, 640);
        out.push_back({p.x, p.y, p.width, p.height, static_cast<int32_t>(p.pixels - ring)});
    }
    return out;
}

TEST(DisplayRingPieces, FollowTheCopyTable) {
    struct Case {
        int32_t offset;
        std::vector<Piece> pieces;
    };
    // Offset 1000 is 1 * 640 + 360, so 280 columns are left in the first ring row. The 360 columns
    // to their right continue at index 1280, one ring row lower, and so reach the ring's end one
    // screen row sooner, after 478 rows instead of 479. The strips below wrap to indexes 360 and
    // 0.
    const Case cases[] = {
        {0, {{0, 0, 640, 480, 0}}},
        // column 10, row 0: copies 1, 2 and 4; the bottom-right 10 x 1 from the top-left
        {10, {{0, 0, 630, 480, 10}, {630, 0, 10, 479, 640}, {630, 479, 10, 1, 0}}},
        // column 0, row 5: copies 1 and 3
        {3200, {{0, 0, 640, 475, 3200}, {0, 475, 640, 5, 0}}},
        // column 360, row 1: all four
        {1000,
         {{0, 0, 280, 479, 1000},
          {280, 0, 360, 478, 1280},
          {0, 479, 280, 1, 360},
          {280, 478, 360, 2, 0}}},
        // column 639, row 479: copy 2 would be empty
        {307199, {{0, 0, 1, 1, 307199}, {0, 1, 1, 479, 639}, {1, 0, 639, 480, 0}}},
    };
    for (const Case& c : cases) EXPECT_EQ(Pieces(c.offset), c.pieces) << c.offset;
}

TEST(DisplayRingPieces, CoverTheScreenOnceWithTheRingsPixels) {
    // The fixed seed gives the same offsets on every run; the listed ones sit at row edges and at
    // the ring's two ends.
    std::mt19937 random(1406);
    std::vector<int32_t> offsets{0, 1, 639, 640, 641, 306560, 307199};
    for (int i = 0; i < 40; ++i) offsets.push_back(static_cast<int32_t>(random() % kRingSize));
    std::vector<uint8_t> covered(kRingSize);
    for (int32_t offset : offsets) {
        std::fill(covered.begin(), covered.end(), 0);
        int wrong = 0;
        for (const Piece& p : Pieces(offset)) {
            for (int row = 0; row < p.height; ++row) {
                for (int col = 0; col < p.width; ++col) {
                    int x = p.x + col, y = p.y + row;
                    // Must stop the test here, as the next line indexes covered with these
                    // coordinates.
                    ASSERT_TRUE(x >= 0 && x < 640 && y >= 0 && y < 480);
                    ++covered[y * 640 + x];
                    // The left side is not reduced modulo kRingSize, so a piece that runs past the
                    // ring's end counts as wrong instead of wrapping unnoticed.
                    wrong += p.source + row * 640 + col != (y * 640 + x + offset) % kRingSize;
                }
            }
        }
        EXPECT_EQ(wrong, 0) << offset;
        // A gap leaves 0 and an overlap gives 2 or more, so only an exact tiling has a 1 for every
        // pixel.
        EXPECT_EQ(std::count(covered.begin(), covered.end(), 1), kRingSize) << offset;
    }
}

struct DisplayPresent : DisplayTest {
    void SetUp() override {
        DisplayTest::SetUp();
        MakeDisplay();
    }
    void Fill(uint32_t seed) {
        std::mt19937 random(seed);
        for (int32_t i = 0; i < kRingSize; ++i)
            g_Display->backBuffer[i] = static_cast<uint16_t>(random());
    }
};

TEST_F(DisplayPresent, ScreenPixelIsTheRingPixel) {
    CreateBackBuffer();
    const int32_t offsets[] = {0, 10, 639, 3200, 1000, 306560, 307199, 154321};
    uint32_t seed = 1;
    for (bool use565 : {false, true}) {
        for (int32_t offset : offsets) {
            g_Config.use565 = use565;
            g_RingOffset = offset;
            // A new seed for each frame keeps a stale frame from the previous round from matching.
            Fill(seed++);
            PresentFrame();
            const std::vector<uint16_t>& frame = headless::LastFrame();
            ASSERT_EQ(frame.size(), size_t{kRingSize});
            EXPECT_EQ(headless::LastFrameIs565(), use565);
            int wrong = 0;
            for (int32_t y = 0; y < 480; ++y)
                for (int32_t x = 0; x < 640; ++x)
                    wrong += frame[y * 640 + x] !=
                             g_Display->backBuffer[(y * 640 + x + offset) % kRingSize];
            EXPECT_EQ(wrong, 0) << offset << (use565 ? " 565" : " 555");
        }
    }
    // Two formats times eight offsets, one present for each PresentFrame call.
    EXPECT_EQ(headless::PresentCount(), 16);
}

// The cursor is drawn into the frame that is shown and taken out of the back buffer after.
TEST_F(DisplayPresent, ShowsTheCursorInTheFrameAndLeavesTheBackBufferAsItWas) {
    CreateBackBuffer();
    // The ring offset is 0, so screen and buffer indexes agree. The values under the two opaque
    // pixels checked below are 32100 and 32741, neither of them 0x7FFF, so a cursor that was not
    // drawn would show.
    for (int32_t i = 0; i < kRingSize; ++i) g_Display->backBuffer[i] = static_cast<uint16_t>(i);
    const std::vector<uint16_t> before(g_Display->backBuffer, g_Display->backBuffer + kRingSize);
    CMouse& mouse = g_Mouse.Construct();
    CursorPicture& picture = mouse.pictures[0];
    picture.width = 2;
    picture.height = 2;
    picture.pixels = {0x7FFF, 0, 0x7FFF, 0x7FFF};  // top right transparent
    mouse.currentArt = kFirstCursorArt;
    mouse.EnableDrawing(true);
    headless::SetPointerPosition(100, 50);
    PresentFrame();
    const std::vector<uint16_t>& shown = headless::LastFrame();
    EXPECT_EQ(shown[50 * 640 + 100], 0x7FFF);
    EXPECT_EQ(shown[50 * 640 + 101], before[50 * 640 + 101]);
    EXPECT_EQ(shown[51 * 640 + 101], 0x7FFF);
    EXPECT_EQ(std::vector<uint16_t>(g_Display->backBuffer, g_Display->backBuffer + kRingSize),
              before);
    // The fixture's TearDown leaves g_Mouse alone, so the test that constructs it must destroy it.
    g_Mouse.Destroy();
}

// SetUp builds the display but no back buffer, and this test never calls CreateBackBuffer.
TEST_F(DisplayPresent, WithoutBackBufferNothingIsShown) {
    g_Mouse.Construct().EnableDrawing(true);
    PresentFrame();
    EXPECT_EQ(headless::PresentCount(), 0);
    g_Mouse.Destroy();
}

}  // namespace
