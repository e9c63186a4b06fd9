#include "world/TexelSpan.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace {

// The span painter that works on many pixels at once gives the pixels of the plain one, on
// random textures of both sizes, random steps in every direction and lights that run below 0.
TEST(PaintTexelSpan, GivesThePixelsOfThePlainForm) {
    std::mt19937 random(1234);
    const auto in = [&](int32_t low, int32_t high) {
        return std::uniform_int_distribution<int32_t>(low, high)(random);
    };
    for (uint32_t sizeCode : {0u, 1u}) {
        const int32_t side = 64 << sizeCode;
        std::vector<uint16_t> texture(static_cast<size_t>(side) * side);
        for (uint16_t& t : texture) t = static_cast<uint16_t>(in(0, 0xFFFF));
        for (int round = 0; round < 4000; ++round) {
            const int32_t n = in(1, 70);
            const int32_t light = in(0, 31 * 4096);
            // Some spans end below 0, as a light that runs down to 0 may.
            const int32_t end = in(-2 * 4096, 31 * 4096);
            const TexelSpan span{texture.data(),
                                 sizeCode,
                                 in(-side * 4096, 2 * side * 4096),
                                 in(-side * 4096, 2 * side * 4096),
                                 light,
                                 in(-3 * 4096, 3 * 4096),
                                 in(-3 * 4096, 3 * 4096),
                                 (end - light) / n};
            std::vector<uint16_t> fast(n + 2, 0xABCD), plain(n + 2, 0xABCD);
            PaintTexelSpan(fast.data() + 1, n, span);
            PaintTexelSpanWith(plain.data() + 1, n, span, [](uint16_t c) { return c; });
            ASSERT_EQ(fast, plain) << "size " << sizeCode << " round " << round << " n " << n;
        }
    }
}

}  // namespace
