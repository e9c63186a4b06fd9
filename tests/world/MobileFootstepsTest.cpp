// The footsteps of people: the frames where a foot comes down sound a step, the player's at
// full pan, another mobile's from its place.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "fixtures/DataFileSet.h"
#include "fixtures/DataFilesEnvironment.h"
#include "fixtures/FixtureBytes.h"
#include "fixtures/SoundFile.h"
#include "platform/headless/Headless.h"
#include "shell/CSoundSystem.h"
#include "shell/Config.h"
#include "shell/FootstepSwitch.h"
#include "world/AnimationList.h"
#include "world/MobileTestSupport.h"

namespace {

// The tests look at which sound ids the channels hold, so a check is only meaningful after
// StartSounds has emptied them.
class MobileFootstepsTest : public MobileTest {
protected:
    void SetUp() override {
        MobileTest::SetUp();
        fixtures::WriteMinimalDataFiles(env_.ProgramFolder());
        std::vector<fixtures::IndexEntry> sounds;
        // Entries 0 to 300 are all filled, because the steps use ids 297 to 300.
        for (int32_t i = 0; i <= 300; ++i)
            sounds.push_back(
                fixtures::IndexEntry::Of(fixtures::SoundEntry(fixtures::Pattern(64, 1))));
        fixtures::WriteSoundFiles(env_.ProgramFolder(), sounds);
        env_.Open();
        g_FootstepSoundOn = true;
    }
    void TearDown() override {
        StopSounds();
        // The settings and the switch are global and would otherwise carry over into the next
        // test.
        g_Config = ConfigSettings{};
        g_FootstepSoundOn = true;
        MobileTest::TearDown();
    }
    // Stopping first clears what an earlier case left in the channels. The settings are in place
    // before the sound system is constructed and initialised.
    void StartSounds() {
        StopSounds();
        g_Config.soundEnabled = true;
        g_Config.soundVolume = 255;
        g_SoundSystem.Construct();
        g_SoundSystem->Init();
    }
    static void StopSounds() {
        g_SoundSystem.Destroy();
        headless::ResetAudio();
    }
    // The sounds the channels play.
    static std::set<uint32_t> Playing() {
        // A set drops the channel order and repeats, so a step sounded twice looks the same as one
        // sounded once.
        std::set<uint32_t> ids;
        for (const auto& channel : g_SoundSystem->channels)
            if (channel && channel->soundId != kNoSound) ids.insert(channel->soundId);
        return ids;
    }

    fixtures::DataFilesEnvironment env_;
};

// The counter is taken modulo the walk's 9 frames, so 10 means frame 1. Walking and slow riding
// share 299 on frame 1; fast riding has its own pair, 297 on frame 1 and 298 on frame 3.
TEST_F(MobileFootstepsTest, TheFramesWhereAFootComesDownSoundASteps) {
    SetWearable(0x0F03, 700);
    CMobile* other = NewMobile(2, 400, 100, 102);
    CMobile* deer = NewMobile(3, 237, 101, 102);
    CMobile* rider = NewMobile(4, 400, 102, 102);
    Wear(rider, 0x40000100, 0x0F03, kMountLayer);
    struct Case {
        const char* what;
        CMobile* m;
        int32_t counter;
        bool running, switchOn, hidden;
        std::set<uint32_t> sounds;
    } cases[] = {
        {"the player walking, frame 1", g_Player, 1, false, true, false, {299}},
        {"the player walking, frame 6", g_Player, 6, false, true, false, {300}},
        {"the player walking, frame 2", g_Player, 2, false, true, false, {}},
        {"the switch off", g_Player, 1, false, false, false, {}},
        {"another person", other, 10, false, true, false, {299}},  // 10 mod 9
        {"a hidden person", other, 1, false, true, true, {}},
        {"an animal", deer, 1, false, true, false, {}},
        {"riding fast, frame 1", rider, 1, true, true, false, {297}},
        {"riding fast, frame 3", rider, 3, true, true, false, {298}},
        {"riding, frame 1", rider, 1, false, true, false, {299}},
    };
    // Several cases share a mobile, so each sets the counter, the running state and the status
    // afresh.
    for (const Case& c : cases) {
        StartSounds();
        g_FootstepSoundOn = c.switchOn;
        c.m->animationCounter = c.counter;
        c.m->running = c.running;
        c.m->statusFlags = c.hidden ? kStatusHidden : 0;
        // Entering the cell again is what sounds the step here, so the fields must be set before
        // it.
        c.m->RemoveFromCell();
        c.m->InsertIntoCell();
        EXPECT_EQ(Playing(), c.sounds) << c.what;
    }
}

// Two ticks advance one frame: 2 ticks reach frame 1 and 6 reach frame 3. The test puts no mount
// on the player, so action 24 by itself brings the fast riding sounds.
TEST_F(MobileFootstepsTest, APlayingActionSoundsOnItsOwnFrames) {
    StartSounds();
    PlayAnimation(*g_Player, 24, 5, 0, 1, false, false);
    EXPECT_EQ(Playing(), std::set<uint32_t>{});  // frame 0
    for (int32_t i = 0; i < 2; ++i) TickAnimations();
    EXPECT_EQ(Playing(), std::set<uint32_t>{297});
    for (int32_t i = 0; i < 4; ++i) TickAnimations();
    EXPECT_EQ(g_Player->GetAnimFrame(), 3);
    // The sound system was not restarted in between, so 297 is still in its channel.
    EXPECT_EQ(Playing(), (std::set<uint32_t>{297, 298}));
}

}  // namespace
