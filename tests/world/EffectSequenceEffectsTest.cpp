// Effect sequences with graphic effects: the records each effect type leaves, and their play in
// turn with sounds, mobiles and effects that end early.
#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "fixtures/DataFileSet.h"
#include "fixtures/DataFilesEnvironment.h"
#include "fixtures/FixtureBytes.h"
#include "fixtures/SoundFile.h"
#include "platform/headless/Headless.h"
#include "shell/CSoundSystem.h"
#include "shell/Config.h"
#include "world/AnimationList.h"
#include "world/CEffectSequence.h"
#include "world/CMissileGump.h"
#include "world/EffectTestSupport.h"
#include "world/PlayEffect.h"
#include "world/ViewOffset.h"
#include "world/WorldTestSupport.h"

namespace {

class EffectSequenceEffectsTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        g_ViewOffset = {0, 0};
        env_.emplace();
        fixtures::WriteMinimalDataFiles(env_->ProgramFolder());
        std::vector<fixtures::IndexEntry> sounds;
        for (int32_t i = 0; i <= 30; ++i)
            sounds.push_back(
                fixtures::IndexEntry::Of(fixtures::SoundEntry(fixtures::Pattern(64, 1))));
        fixtures::WriteSoundFiles(env_->ProgramFolder(), sounds);
        env_->Open();
        g_Config.soundEnabled = true;
        g_Config.soundVolume = 255;
        g_SoundSystem.Construct();
        g_SoundSystem->Init();
    }
    void TearDown() override {
        // Every sequence plays on to its end, its effects cut short, so none outlives the test.
        if (EffectSequenceRecording()) StopEffectSequence(1);
        for (int32_t guard = 0; LiveEffectSequences() > 0 && guard < 1000; ++guard) {
            g_GumpManager->DeleteMissileGumps();
            RunWaitingSequences();
        }
        g_GumpManager->DeleteMissileGumps();
        g_SoundSystem.Destroy();
        headless::ResetAudio();
        g_Config = ConfigSettings{};
        env_.reset();
        WorldTest::TearDown();
    }
    static std::set<uint32_t> Playing() {
        std::set<uint32_t> ids;
        for (const auto& channel : g_SoundSystem->channels)
            if (channel && channel->soundId != kNoSound) ids.insert(channel->soundId);
        return ids;
    }
    // A stationary effect at (x, 100) that lasts ticks ticks.
    static void PlaceEffect(int32_t x, uint8_t ticks) {
        PlayEffect(2, nullptr, nullptr, 0x1000, PackXY(x, 100), 0, 0, 0, 5, ticks, 0, 0, 0, 0);
    }
    // Ticks the gumps until no sequence is left (at most limit ticks): each tick, "x" of every
    // effect there is and "sN" for each sound that started.
    std::vector<std::string> PlayUntilDone(int32_t limit) {
        std::vector<std::string> seen;
        std::set<uint32_t> before;
        auto look = [&] {
            std::string now;
            for (CMissileGump* e : TopLevelEffects()) now += std::to_string(e->targetX) + " ";
            for (uint32_t id : Playing())
                if (!before.count(id)) now += "s" + std::to_string(id) + " ";
            before = Playing();
            seen.push_back(now);
        };
        look();
        for (int32_t tick = 0; tick < limit && LiveEffectSequences() > 0; ++tick) {
            g_GumpManager->TickGumps();
            look();
            // Sounds end between ticks, so that the same sound may start again.
            for (auto& channel : g_SoundSystem->channels)
                if (channel) channel->soundId = kNoSound;
            before.clear();
        }
        return seen;
    }

    std::optional<fixtures::DataFilesEnvironment> env_;
};

TEST_F(EffectSequenceEffectsTest, EachEffectTypeLeavesItsRecord) {
    Describe(0x300, 0x190, 103, 100);
    CMobile* m = Mobile(0x300);
    StartEffectSequence();
    PlayEffect(2, nullptr, nullptr, 0x1234, PackXY(0x0102, 0x0304), -2, 0, 0, 5, 6, 1, 1, 0, 0);
    PlayEffect(3, m, nullptr, 0x1234, 0, 0, 0, 0, 5, 6, 0, 1, 0, 0);
    PlayEffect(1, m, nullptr, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
    PlayEffect(0, nullptr, nullptr, 0x1234, PackXY(1, 2), 3, PackXY(4, 5), 6, 7, 0, 0, 0, 1, 1);
    PlayEffect(0, nullptr, m, 0x1234, PackXY(1, 2), 3, 0, 0, 7, 0, 0, 0, 0, 1);
    PlayEffect(0, m, nullptr, 0x1234, 0, 0, PackXY(4, 5), 6, 7, 0, 0, 0, 1, 0);
    PlayEffect(0, m, m, 0x1234, 0, 0, 0, 0, 7, 0, 0, 0, 0, 0);
    PlayEffect(9, m, m, 0x1234, 0, 0, 0, 0, 7, 0, 0, 0, 0, 0);  // no such type: no record
    EXPECT_TRUE(TopLevelEffects().empty());
    using B = std::vector<uint8_t>;
    const B serial = {0x00, 0x03, 0x00, 0x00};
    auto join = [](std::initializer_list<B> parts) {
        B out;
        for (const B& p : parts) out.insert(out.end(), p.begin(), p.end());
        return out;
    };
    const struct {
        uint32_t kind;
        B data;
    } expected[] = {
        {0, {0x02, 0x01, 0x04, 0x03, 0xFE, 0xFF, 0x34, 0x12, 5, 6, 1, 1}},
        {1, join({serial, {0x34, 0x12, 5, 6, 0, 1}})},
        {2, serial},
        {3, {0x34, 0x12, 1, 0, 2, 0, 3, 0, 4, 0, 5, 0, 6, 0, 7, 1, 1}},
        {4, join({{0x34, 0x12, 1, 0, 2, 0, 3, 0}, serial, {7, 0, 1}})},
        {5, join({{0x34, 0x12}, serial, {4, 0, 5, 0, 6, 0, 7, 1, 0}})},
        {6, join({{0x34, 0x12}, serial, serial, {7, 0, 0}})},
    };
    const auto& records = RecordedEffectSequence()->Records();
    ASSERT_EQ(records.size(), std::size(expected));
    for (size_t i = 0; i < records.size(); ++i) {
        EXPECT_EQ(records[i].kind, expected[i].kind) << i;
        EXPECT_EQ(records[i].data, expected[i].data) << i;
    }
}

TEST_F(EffectSequenceEffectsTest, ThreeEffectsPlayInTurnTheGivenNumberOfTimes) {
    StartEffectSequence();
    PlaceEffect(101, 2);
    PlaceEffect(102, 1);
    PlaceEffect(103, 3);
    StopEffectSequence(2);
    const std::vector<std::string> seen = PlayUntilDone(40);
    // Each effect starts at the tick its predecessor ends, twice over.
    EXPECT_EQ(seen, (std::vector<std::string>{"101 ", "101 ", "102 ", "103 ", "103 ", "103 ",
                                              "101 ", "101 ", "102 ", "103 ", "103 ", "103 ", ""}));
    EXPECT_EQ(LiveEffectSequences(), 0u);
}

TEST_F(EffectSequenceEffectsTest, SoundsAfterAnEffectPlayTogetherWhenItEnds) {
    StartEffectSequence();
    PlaceEffect(101, 2);
    RecordSequenceSound(20, 100, 100, 0);
    RecordSequenceSound(21, 100, 100, 0);
    PlaceEffect(102, 1);
    StopEffectSequence(1);
    EXPECT_TRUE(Playing().empty());
    const std::vector<std::string> seen = PlayUntilDone(10);
    EXPECT_EQ(seen, (std::vector<std::string>{"101 ", "101 ", "102 s20 s21 ", ""}));
}

TEST_F(EffectSequenceEffectsTest, AnEffectDeletedEarlyMovesTheSequenceOn) {
    StartEffectSequence();
    PlaceEffect(101, 50);
    PlaceEffect(102, 1);
    StopEffectSequence(1);
    ASSERT_EQ(TopLevelEffects().size(), 1u);
    // The map recentres: every effect goes, and the next record plays.
    g_GumpManager->DeleteMissileGumps();
    RunWaitingSequences();
    ASSERT_EQ(TopLevelEffects().size(), 1u);
    EXPECT_EQ(TopLevelEffects().front()->targetX, 102);
    g_GumpManager->TickGumps();
    EXPECT_EQ(LiveEffectSequences(), 0u);
}

// A world made anew drops every sequence: the one playing, whose effect went with the old
// world and waits to go on, and the one being recorded; the next effect shows at once.
TEST_F(EffectSequenceEffectsTest, ClearingDropsThePlayingTheWaitingAndTheRecordedSequence) {
    StartEffectSequence();
    PlaceEffect(101, 50);
    PlaceEffect(102, 1);
    StopEffectSequence(1);
    StartEffectSequence();
    PlaceEffect(103, 1);
    g_GumpManager->DeleteMissileGumps();
    ClearEffectSequences();
    EXPECT_EQ(LiveEffectSequences(), 0u);
    EXPECT_FALSE(EffectSequenceRecording());
    RunWaitingSequences();
    EXPECT_TRUE(TopLevelEffects().empty());
    PlaceEffect(104, 1);
    ASSERT_EQ(TopLevelEffects().size(), 1u);
    EXPECT_EQ(TopLevelEffects().front()->targetX, 104);
}

TEST_F(EffectSequenceEffectsTest, RecordsOfAMobileGoneOrThatMakeNothingMoveOn) {
    Describe(0x300, 0x190, 103, 100);
    StartEffectSequence();
    PlayEffect(1, Mobile(0x300), nullptr, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
    PlayEffect(0, nullptr, Mobile(0x300), 0x1000, PackXY(100, 100), 0, 0, 0, 5, 0, 0, 0, 0, 0);
    PlayEffect(3, nullptr, nullptr, 0x1000, 0, 0, 0, 0, 5, 5, 0, 0, 0, 0);  // on no mobile
    PlaceEffect(104, 1);
    // The mobile goes before the sequence plays: its lightning and the flight at it are skipped.
    Mobile(0x300)->Release();
    StopEffectSequence(1);
    ASSERT_EQ(TopLevelEffects().size(), 1u);
    EXPECT_EQ(TopLevelEffects().front()->targetX, 104);
    g_GumpManager->TickGumps();
    EXPECT_EQ(LiveEffectSequences(), 0u);
}

TEST_F(EffectSequenceEffectsTest, AMobileGoneDuringItsEffectMovesTheSequenceOn) {
    Describe(0x300, 0x190, 103, 100);
    StartEffectSequence();
    PlayEffect(3, Mobile(0x300), nullptr, 0x1000, 0, 0, 0, 0, 5, 50, 0, 0, 0, 0);
    PlaceEffect(104, 1);
    StopEffectSequence(1);
    ASSERT_NE(Mobile(0x300)->attachedEffects, nullptr);
    Mobile(0x300)->Release();
    TickAnimations();  // the end of the frame
    ASSERT_EQ(TopLevelEffects().size(), 1u);
    EXPECT_EQ(TopLevelEffects().front()->targetX, 104);
}

}  // namespace
