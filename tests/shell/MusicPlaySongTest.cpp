// Starting songs: the start-up song, the 10-second rule, the fade into a requested song, and
// the next song of the sequence when one ends.
#include <cstdio>

#include "MusicTestKit.h"
#include "platform/Music.h"

namespace {

using Strings = std::vector<std::string>;

// The volume is 255 on both channels. Each channel takes 16 bits with the level in the upper byte,
// hence 0xFF00FF00, and it is applied after play.
TEST_F(MusicTest, StartUpSongPlaysWithFullVolumeApplied) {
    CMusic& music = Start();
    EXPECT_EQ(music.PlaySong(8, true, false), 1);
    EXPECT_EQ(Calls(), (Strings{Open(8), "play", "volume 0xFF00FF00"}));
    EXPECT_EQ(music.currentSong, 8);
}

TEST_F(MusicTest, VolumeIsAppliedOnlyWithVolumeControl) {
    headless::SetMusicVolumeControl(false);
    CMusic& music = Start();
    music.PlaySong(8, true, false);
    // Neither the start of a song nor a later change of volume may reach a device that offers no
    // control.
    music.SetVolume(100);
    EXPECT_EQ(Calls(), (Strings{Open(8), "play"}));
}

TEST_F(MusicTest, VolumeFoundAtStartIsRestoredAtExit) {
    // Set before Start, because the volume to be restored is read when the music starts. Destroy
    // must put it back as its last call.
    platform::SetMusicVolume(0x40004000);
    Start().PlaySong(8, true, false);
    g_Music.Destroy();
    EXPECT_EQ(Calls().back(), "volume 0x40004000");
}

// One request made while song 1 plays. The result is 1 even if the request is ignored, and 0 only
// for an index outside the table.
struct RuleCase {
    const char* name;
    int32_t index;
    uint32_t afterMs;  // since the playing song started
    bool force;
    int32_t result;
    bool replaces;  // the request is taken: it waits for the fade
};

class MusicRuleTest : public MusicTest, public ::testing::WithParamInterface<RuleCase> {};

TEST_P(MusicRuleTest, RequestWhileSongPlays) {
    const RuleCase c = GetParam();
    CMusic& music = Start();
    ASSERT_EQ(music.PlaySong(1, true, false), 1);
    // The clock is moved by hand, so the 10-second limit can be hit to the millisecond without
    // waiting.
    headless::AdvanceClock(c.afterMs);
    ForgetCalls();
    EXPECT_EQ(music.PlaySong(c.index, true, c.force), c.result);
    EXPECT_TRUE(Calls().empty());  // nothing opens while the old song still plays
    EXPECT_EQ(music.fading, c.replaces ? 1u : 0u);
    // currentSong names the requested song as soon as the fade starts, although the old one is
    // still heard. That is why asking again for the same index can be recognised.
    EXPECT_EQ(music.currentSong, c.replaces ? c.index : 1);
    if (c.replaces) {
        EXPECT_STREQ(music.pendingName, kSongNames[c.index]);
    }
}

// The values sit on both sides of each limit: 9999 ms keeps the song and 10000 replaces it, index
// 48 is the last and 49 is refused. Force skips the wait, and a song already playing is not
// started again.
INSTANTIATE_TEST_SUITE_P(
    Table, MusicRuleTest,
    ::testing::Values(RuleCase{"KeptWithin10Seconds", 2, 9999, false, 1, false},
                      RuleCase{"ReplacedAfter10Seconds", 2, 10000, false, 1, true},
                      RuleCase{"ForcedAtOnce", 2, 0, true, 1, true},
                      RuleCase{"SameSongIgnored", 1, 20000, false, 1, false},
                      RuleCase{"LastIndex", 48, 20000, false, 1, true},
                      RuleCase{"IndexPastTable", 49, 20000, false, 0, false}),
    [](const ::testing::TestParamInfo<RuleCase>& info) { return info.param.name; });

TEST_F(MusicTest, MusicOffOpensNothingButSucceeds) {
    CMusic& music = Start();
    music.Enable(false);
    // Even a forced request opens nothing while music is off, yet it reports success so that
    // callers do not take it for an error.
    EXPECT_EQ(music.PlaySong(3, true, true), 1);
    EXPECT_TRUE(Calls().empty());
}

TEST_F(MusicTest, MissingSongFailsAndLeavesMusicSilent) {
    std::remove((env.ProgramFolder() + "/music/" + kSongNames[4]).c_str());
    CMusic& music = Start();
    EXPECT_EQ(music.PlaySong(4, true, false), 0);
    // 0 means that no device is open. With nothing playing, the next request needs neither the
    // 10-second wait nor a fade and can succeed at once.
    EXPECT_EQ(music.deviceId, 0u);
    EXPECT_EQ(music.PlaySong(5, true, false), 1);
}

struct FadeCase {
    uint8_t volume;
    // Counts the tick that opens the new song, so the volume is lowered on one tick fewer.
    int updates;  // frame ticks until the new song opens
};

class MusicFadeTest : public MusicTest, public ::testing::WithParamInterface<FadeCase> {};

TEST_P(MusicFadeTest, OldSongFadesBy10PerTickThenNewOneOpens) {
    const FadeCase c = GetParam();
    g_Config.musicVolume = c.volume;
    CMusic& music = Start();
    music.PlaySong(1, true, false);
    // Forced, because the first song has only just started and would otherwise be kept.
    music.PlaySong(2, true, true);
    ForgetCalls();
    // Starts at 1 to stop one tick short of the change.
    for (int i = 1; i < c.updates; ++i) music.Update();
    EXPECT_FALSE(Called(Open(2)));
    const Strings lowered = Calls();
    ASSERT_EQ(lowered.size(), static_cast<size_t>(c.updates - 1));
    // Each tick lowers by 10 more; never below 0.
    for (size_t i = 0; i < lowered.size(); ++i) {
        // Cannot wrap below zero, because the table ends each fade in time: 255 takes 25 steps and
        // ends at 255 - 250 = 5.
        const uint32_t v = static_cast<uint32_t>(c.volume) - 10u * static_cast<uint32_t>(i + 1);
        char expected[32];
        // Shifts bind tighter than the bar, so the level lands in the upper byte of both halves:
        // 245 is 0xF5 and gives 0xF500F500.
        std::snprintf(expected, sizeof expected, "volume 0x%08X", (v << 8) << 16 | v << 8);
        EXPECT_EQ(lowered[i], expected);
    }

    ForgetCalls();
    music.Update();
    char full[32];
    std::snprintf(full, sizeof full, "volume 0x%08X",
                  (uint32_t{c.volume} << 8) << 16 | uint32_t{c.volume} << 8);
    // The full volume is set before the old device closes, so the new song does not start at the
    // faded level.
    EXPECT_EQ(Calls(), (Strings{full, "close", Open(2), "play"}));
    EXPECT_EQ(music.fading, 0u);
    EXPECT_EQ(music.fadeAmount, 0);
}

// From 255: 245 down to 5 in 25 ticks, the 26th opens the new song.
INSTANTIATE_TEST_SUITE_P(Table, MusicFadeTest,
                         ::testing::Values(FadeCase{255, 26}, FadeCase{10, 2}, FadeCase{5, 1},
                                           FadeCase{0, 1}));

// next is the song due when the old one ends, and expected is the one due after it. Where the
// sequence wraps depends on whether there is a player and whether that player is at war.
struct NextCase {
    const char* name;
    bool player, war;
    uint16_t next, expected;
};

class MusicNextTest : public MusicTest, public ::testing::WithParamInterface<NextCase> {};

TEST_P(MusicNextTest, SongEndPlaysNextOfSequenceAndWrapsByMode) {
    const NextCase c = GetParam();
    SetPlayer(c.player, c.war);
    CMusic& music = Start();
    music.nextSong = c.next;
    // Plays the song that is due and then moves the sequence on by one.
    music.OnMciNotify();
    EXPECT_TRUE(Called(Open(c.next)));
    EXPECT_EQ(music.nextSong, c.expected);
}

// Without a player the sequence runs through the whole table, 0 to 48. In peace it runs from 0 to
// 8 and at war from 38 to 40, going back to the first song of its own range.
INSTANTIATE_TEST_SUITE_P(Table, MusicNextTest,
                         ::testing::Values(NextCase{"NoPlayerOn", false, false, 20, 21},
                                           NextCase{"NoPlayerWrapsAfter48", false, false, 48, 0},
                                           NextCase{"PeaceWrapsAfter8", true, false, 8, 0},
                                           NextCase{"PeaceOn", true, false, 3, 4},
                                           NextCase{"WarWrapsAfter40", true, true, 40, 38},
                                           NextCase{"WarOn", true, true, 38, 39}),
                         [](const ::testing::TestParamInfo<NextCase>& info) {
                             return info.param.name;
                         });

TEST_F(MusicTest, SongThatDoesNotOpenKeepsTheSequenceWhereItWas) {
    std::remove((env.ProgramFolder() + "/music/" + kSongNames[3]).c_str());
    CMusic& music = Start();
    music.nextSong = 3;
    music.OnMciNotify();
    // The sequence moves on only when a song has opened, so the same song is due again the next
    // time.
    EXPECT_EQ(music.nextSong, 3);
}

// The ended song's device is closed and the next song of the sequence opens in its place.
TEST_F(MusicTest, SongEndReachesTheWindowAndTheNextSongPlays) {
    CMusic& music = Start();
    music.PlaySong(8, true, false);
    // Empties the queue first, so that the end of the song is the only message: one pump
    // dispatches it and the next finds nothing.
    ResetWindowMessages();
    ForgetCalls();
    headless::EndSong();
    int exitCode = 0;
    EXPECT_EQ(PumpWindowMessage(exitCode), PumpResult::Dispatched);
    EXPECT_EQ(PumpWindowMessage(exitCode), PumpResult::None);
    // Song 8 was asked for directly and did not move the sequence, which therefore still starts at
    // song 0.
    EXPECT_EQ(Calls(), (Strings{"close", Open(0), "play"}));
    EXPECT_EQ(music.currentSong, 0);
    EXPECT_EQ(music.nextSong, 1);
    EXPECT_TRUE(platform::SongPlaying());
}

// The war song ends while it fades out for a peace song: its end notification does not take
// the place of the song the fade waits to open.
TEST_F(MusicTest, ASongThatEndsWhileItFadesOutLeavesTheWaitingSongDue) {
    SetPlayer(true, true);
    CMusic& music = Start();
    ASSERT_EQ(music.PlaySong(39, true, false), 1);
    music.nextSong = 40;
    SetPlayer(true, false);
    music.Update();  // the playlist check cuts the war song short
    ASSERT_EQ(music.fading, 1u);
    // Which peace song is chosen is left open; it only has to lie in the peace range. It is kept
    // here to be compared after the end of the fade.
    const uint16_t waiting = music.currentSong;
    ASSERT_LT(waiting, kPeaceSongs);
    ResetWindowMessages();
    headless::EndSong();
    int exitCode = 0;
    EXPECT_EQ(PumpWindowMessage(exitCode), PumpResult::Dispatched);
    // Still 40, so the notification did not start the next song of the sequence.
    EXPECT_EQ(music.nextSong, 40);
    ForgetCalls();
    music.Update();
    // With the old song over there is nothing left to fade, so a single tick opens the waiting
    // song instead of the 26 that a full fade from 255 takes.
    EXPECT_EQ(Calls(), (Strings{"volume 0xFF00FF00", "close", Open(waiting), "play"}));
    EXPECT_EQ(music.currentSong, waiting);
    EXPECT_TRUE(platform::SongPlaying());
}

// A song that has ended, or that music off closed, no longer plays: asked for again, it plays
// again.
TEST_F(MusicTest, TheSongThatEndedPlaysAgainWhenAskedFor) {
    // The danger is the rule that ignores a request for the song already playing. currentSong
    // still says 0 after the song ended, so the index alone must not decide.
    struct Case {
        const char* name;
        bool ends;  // the song reaches its end first
        // A plain function pointer is enough because the lambdas capture nothing; the music is
        // passed in.
        void (*ask)(CMusic& music);
    };
    const Case cases[] = {
        {"the sequence's next song", true,
         [](CMusic&) {
             int exitCode = 0;
             EXPECT_EQ(PumpWindowMessage(exitCode), PumpResult::Dispatched);
         }},
        {"the server's request", true, [](CMusic& music) { music.PlaySong(0, true, false); }},
        {"the server's request after music off and on", false,
         [](CMusic& music) {
             music.Enable(false);
             music.Enable(true);
             music.PlaySong(0, true, false);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts with new music, so the sequence is at song 0 again and all three ways
        // lead to the same song.
        CMusic& music = Start();
        ASSERT_EQ(music.PlaySong(0, true, false), 1);  // also the sequence's next song
        ResetWindowMessages();
        if (c.ends) headless::EndSong();
        ForgetCalls();
        c.ask(music);
        // The close belongs to the old device, which stays open when a song ends until the next
        // one starts or music is turned off.
        EXPECT_EQ(Calls(), (Strings{"close", Open(0), "play"}));
        EXPECT_EQ(music.currentSong, 0);
        EXPECT_TRUE(platform::SongPlaying());
        // Removes messages still waiting, so that they are not taken for the next case's
        // notification.
        ResetWindowMessages();
    }
}

}  // namespace
