#include "gump/GumpCanvas.h"

#include <gtest/gtest.h>

#include <vector>

#include "world/BackBufferRing.h"

namespace {

// Parts saved, in a piece shifted along the ring, come back exactly; pixels never saved keep
// what was drawn over them, whatever the save buffer held before.
TEST(GumpCanvas, RestoreAllPutsBackExactlyTheSavedParts) {
    std::vector<uint16_t> ring(kRingSize);
    for (int32_t i = 0; i < kRingSize; ++i) ring[i] = static_cast<uint16_t>(i * 7 + 1);
    const std::vector<uint16_t> world = ring;
    GumpCanvas canvas;
    canvas.SetBackBuffer(ring.data());
    const int32_t shift = 3 * kViewWidth + 5;
    canvas.BeginPiece({0, 0, 100, 100}, shift);
    canvas.Save({10, 20, 14, 23});
    canvas.Save({12, 21, 30, 22});  // overlaps the first
    EXPECT_EQ(canvas.SavedCount(), 2);
    for (uint16_t& p : ring) p = 0xBEEF;  // the gumps drawn over everything
    canvas.RestoreAll();
    canvas.EndPiece();
    EXPECT_EQ(canvas.SavedCount(), 0);
    auto saved = [](int32_t x, int32_t y) {
        return (x >= 10 && x < 14 && y >= 20 && y < 23) || (x >= 12 && x < 30 && y == 21);
    };
    for (int32_t y = 0; y < 100; ++y)
        for (int32_t x = 0; x < 100; ++x) {
            const int32_t i = y * kViewWidth + x + shift;
            ASSERT_EQ(ring[i], saved(x, y) ? world[i] : 0xBEEF) << x << "," << y;
        }
}

}  // namespace
