/*
 * These tests fill mixer buffers with non-zero bytes, release them one by one or all together, and
 * create new ones to see what carries over. Each mixer is local to its test or case, so ids start
 * afresh.
 */
#include "platform/AudioMixer.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

using platform::AudioMixer;
using platform::AudioResult;

// A buffer made again in the slot of a released one is silent and of its own size, whatever the
// released one held; the slot's id names nothing in between.
TEST(AudioMixer, ABufferMadeAfterAReleaseIsSilentAndOfItsOwnSize) {
    struct Case {
        uint32_t firstBytes, secondBytes;
    };
    // The second buffer is as large as the first, then smaller, then larger, so a size or contents
    // kept from the old one would show.
    for (const Case& c : {Case{64, 64}, Case{64, 16}, Case{16, 64}}) {
        AudioMixer mixer;
        int32_t id = -1;
        ASSERT_EQ(mixer.Create(c.firstBytes, id), AudioResult::Ok);
        std::memset(mixer.Bytes(id), 0x5A, c.firstBytes);
        // Playing at the moment of release checks that the playing state goes with the buffer.
        ASSERT_EQ(mixer.Play(id), AudioResult::Ok);
        mixer.Release(id);
        EXPECT_EQ(mixer.Bytes(id), nullptr);
        EXPECT_EQ(mixer.Size(id), 0u);
        EXPECT_FALSE(mixer.Playing(id));

        int32_t again = -1;
        ASSERT_EQ(mixer.Create(c.secondBytes, again), AudioResult::Ok);
        // The same id proves that the slot was reused; otherwise the checks below would say
        // nothing about leftovers.
        EXPECT_EQ(again, id);
        EXPECT_EQ(mixer.Size(again), c.secondBytes);
        EXPECT_FALSE(mixer.Playing(again));
        const uint8_t* bytes = mixer.Bytes(again);
        for (uint32_t i = 0; i < c.secondBytes; ++i) ASSERT_EQ(bytes[i], 0) << i;
    }
}

TEST(AudioMixer, ReleasingAllLeavesNoBufferAndTheOutputStopped) {
    AudioMixer mixer;
    int32_t a = -1, b = -1;
    ASSERT_EQ(mixer.Create(32, a), AudioResult::Ok);
    ASSERT_EQ(mixer.Create(32, b), AudioResult::Ok);
    for (int32_t id : {a, b}) std::memset(mixer.Bytes(id), 0x7F, 32);
    mixer.SetOutputPlaying(true);
    mixer.ReleaseAll();
    EXPECT_EQ(mixer.Bytes(a), nullptr);
    EXPECT_EQ(mixer.Bytes(b), nullptr);
    EXPECT_FALSE(mixer.OutputPlaying());
    int32_t c = -1;
    ASSERT_EQ(mixer.Create(32, c), AudioResult::Ok);
    // After ReleaseAll the first free slot is 0 again.
    EXPECT_EQ(c, 0);
    for (uint32_t i = 0; i < 32; ++i) ASSERT_EQ(mixer.Bytes(c)[i], 0) << i;
}

}  // namespace
