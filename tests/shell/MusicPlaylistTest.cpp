// The playlist check of the frame tick: war and peace songs.
#include <cstdio>

#include "MusicTestKit.h"
#include "platform/Music.h"

namespace {

bool IsWarSong(int index) {
    return index >= kFirstWarSong && index <= kLastWarSong;
}

// Frame ticks until the request of a check has faded in, at most.
constexpr int kCheckAndFadeTicks = kPlaylistCheckTicks + 27;

class MusicPlaylistTest : public MusicTest {
protected:
    // Runs frame ticks until the current song satisfies wanted; the ticks taken, or -1.
    template <class Wanted>
    static int TicksUntil(CMusic& music, Wanted wanted, int limit) {
        for (int i = 1; i <= limit; ++i) {
            music.Update();
            if (wanted(music.currentSong)) return i;
        }
        return -1;
    }
};

TEST_F(MusicPlaylistTest, WarModeSwitchesToWarSongWithin36TicksAndBack) {
    SetPlayer(true, false);
    CMusic& music = Start();
    ASSERT_EQ(music.PlaySong(2, true, false), 1);
    music.Update();  // the first check: a peace song plays, nothing changes
    EXPECT_EQ(music.currentSong, 2);

    SetPlayer(true, true);
    const int toWar = TicksUntil(music, IsWarSong, kPlaylistCheckTicks);
    ASSERT_GT(toWar, 0);
    for (int i = 0; i < 30; ++i) music.Update();  // the peace song fades out
    EXPECT_TRUE(Called(Open(music.currentSong)));
    EXPECT_TRUE(platform::SongPlaying());

    SetPlayer(true, false);  // within 10 seconds of the war song: still cut short
    const int toPeace = TicksUntil(
        music, [](int s) { return s >= 0 && s < kPeaceSongs; }, kPlaylistCheckTicks);
    EXPECT_GT(toPeace, 0);
}

TEST_F(MusicPlaylistTest, PeaceStartsSongOnlyWhenNothingPlays) {
    SetPlayer(true, false);
    CMusic& music = Start();
    music.Update();  // nothing plays: a peace song starts
    ASSERT_LT(music.currentSong, kPeaceSongs);
    EXPECT_TRUE(Called(Open(music.currentSong)));
    ForgetCalls();
    for (int i = 0; i < kCheckAndFadeTicks; ++i) music.Update();
    EXPECT_TRUE(Calls().empty());
}

// When the next song of the sequence does not open, the playlist starts a peace song.
TEST_F(MusicPlaylistTest, PeaceSongFollowsASongThatEnded) {
    std::remove((env.ProgramFolder() + "/music/" + kSongNames[0]).c_str());
    SetPlayer(true, false);
    CMusic& music = Start();
    ASSERT_EQ(music.PlaySong(8, true, false), 1);
    music.Update();  // the first check: the song plays on
    headless::EndSong();
    int exitCode = 0;
    ASSERT_EQ(PumpWindowMessage(exitCode), PumpResult::Dispatched);
    EXPECT_FALSE(platform::SongPlaying());
    // A check may pick the missing song or the one that ended; one of the next few picks
    // another.
    for (int i = 0; i < 5 * kPlaylistCheckTicks && !platform::SongPlaying(); ++i) music.Update();
    EXPECT_TRUE(platform::SongPlaying());
    EXPECT_GE(music.currentSong, 1);
    EXPECT_LT(music.currentSong, kPeaceSongs);
    EXPECT_TRUE(Called(Open(music.currentSong)));
}

TEST_F(MusicPlaylistTest, NoPlaylistWithoutPlayerOrWithMusicOff) {
    SetPlayer(false, true);
    CMusic& music = Start();
    for (int i = 0; i < kCheckAndFadeTicks; ++i) music.Update();
    SetPlayer(true, true);
    music.Enable(false);
    for (int i = 0; i < kCheckAndFadeTicks; ++i) music.Update();
    EXPECT_TRUE(Calls().empty());
}

}  // namespace
