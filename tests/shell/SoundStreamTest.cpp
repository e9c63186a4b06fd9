// Streaming: the ring is refilled half by half as the headless clock moves its play position.
#include "SoundTestKit.h"

namespace {

// 744 ms of the ring's 22,048 frames a second move the play position 32,806 bytes on: into the
// other half.
constexpr uint32_t kHalfMs = 744;

std::string Bytes(const std::vector<uint8_t>& ring, size_t from, size_t n) {
    return std::string(reinterpret_cast<const char*>(ring.data()) + from, n);
}

class SoundStreamTest : public SoundTest {
protected:
    void NextHalf() {
        headless::AdvanceClock(kHalfMs);
        g_SoundSystem->Update();
    }
};

TEST_F(SoundStreamTest, LongSoundIsRefilledByHalvesThenEndsInSilence) {
    const std::string samples = fixtures::Pattern(100000, 3);
    CSoundSystem& sound = Start(
        {fixtures::IndexEntry::Absent(), fixtures::IndexEntry::Of(fixtures::SoundEntry(samples))});
    const int32_t c = sound.PlaySound(1, 0, 0, false, 0, false);
    ASSERT_EQ(c, 0);
    EXPECT_EQ(Bytes(Buffer(c).bytes, 0, 65536), samples.substr(0, 65536));

    NextHalf();  // playing the second half: the first is refilled
    auto ring = Buffer(c).bytes;
    EXPECT_EQ(Bytes(ring, 0, 32768), samples.substr(65536, 32768));
    EXPECT_EQ(Bytes(ring, 32768, 32768), samples.substr(32768, 32768));

    NextHalf();  // back in the first: the second takes the last 1,696 bytes and silence
    ring = Buffer(c).bytes;
    EXPECT_EQ(Bytes(ring, 32768, 1696), samples.substr(98304));
    EXPECT_EQ(Bytes(ring, 32768 + 1696, 32768 - 1696), std::string(32768 - 1696, '\0'));
    EXPECT_EQ(Channel(c).soundId, 1u);

    NextHalf();  // nothing is left for the first half
    EXPECT_EQ(Bytes(Buffer(c).bytes, 0, 32768), std::string(32768, '\0'));
    EXPECT_EQ(Channel(c).soundId, 1u);

    NextHalf();  // both halves silent: the sound is over
    EXPECT_EQ(Channel(c).soundId, kNoSound);
    EXPECT_EQ(Bytes(Buffer(c).bytes, 0, 65536), std::string(65536, '\0'));
    EXPECT_TRUE(Buffer(c).playing);
}

TEST_F(SoundStreamTest, LoopedSoundRepeatsFromItsStartAcrossRefills) {
    const std::string samples = fixtures::Pattern(20000, 9);
    CSoundSystem& sound = Start(
        {fixtures::IndexEntry::Absent(), fixtures::IndexEntry::Of(fixtures::SoundEntry(samples))});
    const int32_t c = sound.PlaySound(1, 0, 0, true, 0, false);
    ASSERT_GE(c, 0);
    std::string expected;
    while (expected.size() < 65536 + 65536) expected += samples;

    EXPECT_EQ(Bytes(Buffer(c).bytes, 0, 65536), expected.substr(0, 65536));
    NextHalf();
    EXPECT_EQ(Bytes(Buffer(c).bytes, 0, 32768), expected.substr(65536, 32768));
    NextHalf();
    EXPECT_EQ(Bytes(Buffer(c).bytes, 32768, 32768), expected.substr(98304, 32768));
    for (int i = 0; i < 10; ++i) NextHalf();
    EXPECT_EQ(Channel(c).soundId, 1u);
}

TEST_F(SoundStreamTest, ShortSoundFreesItsChannelAfterTwoSilentHalves) {
    const std::string samples = fixtures::Pattern(1000, 1);
    CSoundSystem& sound = Start(
        {fixtures::IndexEntry::Absent(), fixtures::IndexEntry::Of(fixtures::SoundEntry(samples))});
    const int32_t c = sound.PlaySound(1, 0, 0, false, 0, false);
    auto ring = Buffer(c).bytes;
    EXPECT_EQ(Bytes(ring, 0, 1000), samples);
    EXPECT_EQ(Bytes(ring, 1000, 65536 - 1000), std::string(65536 - 1000, '\0'));
    NextHalf();
    EXPECT_EQ(Channel(c).soundId, 1u);
    NextHalf();
    EXPECT_EQ(Channel(c).soundId, kNoSound);
    // The freed channel is the first free one again.
    EXPECT_EQ(sound.PlaySound(1, 0, 0, false, 0, false), c);
}

TEST_F(SoundStreamTest, SoundStartedMidRingFillsFromTheWritePosition) {
    const std::string samples = fixtures::Pattern(100000, 5);
    CSoundSystem& sound = Start(
        {fixtures::IndexEntry::Absent(), fixtures::IndexEntry::Of(fixtures::SoundEntry(samples))});
    headless::AdvanceClock(1000);  // the idle ring has moved on 44,096 bytes
    const uint32_t at = Buffer(0).play;
    ASSERT_EQ(at, 44096u);
    ASSERT_EQ(sound.PlaySound(1, 0, 0, false, 0, false), 0);
    const auto ring = Buffer(0).bytes;
    EXPECT_EQ(Bytes(ring, at, 65536 - at), samples.substr(0, 65536 - at));
    EXPECT_EQ(Bytes(ring, 0, at), samples.substr(65536 - at, at));
    // Playing in the second half, the second half is the next to be refilled.
    EXPECT_EQ(Channel(0).fillFirstHalf, 0u);
}

}  // namespace
