// The intro: which file plays, how it is shown, what stops it, and what it leaves behind.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "fixtures/DataFilesEnvironment.h"
#include "fixtures/FixtureBytes.h"
#include "platform/Clock.h"
#include "platform/Music.h"
#include "platform/Video.h"
#include "platform/headless/Headless.h"
#include "platform/headless/HeadlessMovie.h"
#include "shell/CMainWindow.h"
#include "shell/CMouse.h"
#include "shell/CMusic.h"
#include "shell/CSoundSystem.h"
#include "shell/Config.h"
#include "shell/IntroMovie.h"
#include "shell/MainWndProc.h"
#include "shell/WindowMessagePump.h"

namespace {

// Namespace variables, because the present listener captures nothing and has no other place to
// record to. Each test's fixture clears them.
std::vector<bool> s_drawing;      // whether the cursor was drawn, at each frame shown
std::vector<uint32_t> s_shownAt;  // the tick count of each frame shown

// Sets up a shown window, music that is on, a mouse with its cursor enabled and a headless movie
// of ten 320 x 240 pictures, 100 ms apart. The sound system is left out, so a test that needs it
// constructs it itself.
class IntroMovieTest : public ::testing::Test {
protected:
    IntroMovieTest() {
        headless::ResetMovie();
        headless::ResetMusic();
        headless::ResetAudio();
        headless::SetMovie(10, 320, 240, 100);
        platform::CreateMainWindow("Veldrun", 640, 480);
        // The intro plays only while this flag is set; a test below clears it to stand for a
        // window not yet shown.
        g_MainWindow.Construct().mainWindow = true;
        g_Music.Construct();
        s_drawing.clear();
        s_shownAt.clear();
        g_Mouse.Construct().EnableDrawing(true);
        // Runs at each picture put on the screen and notes the cursor state and the time at that
        // moment, which could not be told after the intro has restored everything.
        headless::SetPresentListener([] {
            s_drawing.push_back(g_Mouse->drawingEnabled != 0);
            s_shownAt.push_back(platform::TickCount());
        });
    }
    ~IntroMovieTest() override {
        g_SoundSystem.Destroy();
        g_Music.Destroy();
        g_MainWindow.Destroy();
        platform::DestroyMainWindow();
        // Taken away before the mouse is destroyed, because the listener reads g_Mouse.
        headless::SetPresentListener(nullptr);
        g_Mouse.Destroy();
        headless::ResetMovie();
        headless::ResetMusic();
        headless::ResetAudio();
        ResetWindowMessages();
    }

    // The content is a dummy: the file only has to exist to be found, and the pictures come from
    // the headless movie. Returns the path, which tests compare with the one opened.
    std::string WriteIntro(const std::string& folder, const char* name) {
        return fixtures::WriteFixtureFile(folder + "/music", name, "movie");
    }
    // Fills the button and key code for every type of event; only a Text event gets its text.
    static void Push(platform::EventType type, platform::MouseButton button = {}) {
        platform::Event ev{};
        ev.type = type;
        ev.button = button;
        ev.virtualKey = 'A';
        if (type == platform::EventType::Text) std::strcpy(ev.text, "a");
        headless::PushEvent(ev);
    }
    // Takes one message from the pump; None means that nothing was left for the window.
    static bool NothingReachesTheWindow() {
        int exitCode = 0;
        return PumpWindowMessage(exitCode) == PumpResult::None;
    }

    fixtures::DataFilesEnvironment env;
};

// A song is started first so that its closing can be seen. Its file is written beforehand because
// PlaySong has to succeed.
TEST_F(IntroMovieTest, PlaysWholeMovieCentredAndLeavesEverythingAsItWas) {
    WriteIntro(env.ProgramFolder(), "intro.wve");
    fixtures::WriteFixtureFile(env.ProgramFolder() + "/music", "eldmere.mid", "song");
    ASSERT_EQ(g_Music->PlaySong(8, true, false), 1);
    const uint32_t start = platform::TickCount();
    PlayIntroMovie();
    // The song was closed for the movie; music is on again afterwards.
    EXPECT_EQ(headless::MusicCalls().back(), "close");
    EXPECT_EQ(headless::MovieFramesTaken(), 10);
    // The tenth picture is due 9 * 100 ms after the first.
    EXPECT_GE(platform::TickCount() - start, 900u);
    // Ten frames and the black picture of the second callback.
    EXPECT_EQ(headless::PresentCount(), 11);
    // The picture is centred on the 640 x 480 screen: (640 - 320) / 2 = 160 columns and (480 -
    // 240) / 2 = 120 rows are left free. It therefore covers columns 160 to 479 and rows 120 to
    // 359, and a pixel just outside each tested edge must be black.
    const std::vector<uint16_t>& frame = headless::LastFrame();
    EXPECT_EQ(frame[120 * 640 + 160], 0x7FFF);  // the frame's top left
    EXPECT_EQ(frame[359 * 640 + 479], 0x7FFF);  // its bottom right
    EXPECT_EQ(frame[119 * 640 + 160], 0);
    EXPECT_EQ(frame[120 * 640 + 159], 0);
    EXPECT_EQ(frame[360 * 640 + 479], 0);

    EXPECT_FALSE(g_MovieFlag);
    EXPECT_EQ(s_drawing, std::vector<bool>(11, false));  // no cursor over the movie
    // The cursor was enabled before the intro, so it has to be enabled again after it.
    EXPECT_TRUE(g_Mouse->drawingEnabled);
    EXPECT_EQ(g_Music->enabled, 1u);
    // A silent movie leaves the sound device alone.
    EXPECT_EQ(headless::MovieSoundStarts(), 0);
}

// Each picture of the ten brings 2,205 frames of sound: a tenth of a second at 22,048 a second.
constexpr uint32_t kSoundPerPicture = 2205;

// Runs each test once for either file name, with the sound system open before the intro starts, so
// the tests can see that it is open again afterwards.
class IntroMovieSoundTest : public IntroMovieTest,
                            public ::testing::WithParamInterface<const char*> {
protected:
    IntroMovieSoundTest() {
        headless::SetMovieSound(kSoundPerPicture);
        g_SoundSystem.Construct().Init();
        WriteIntro(env.ProgramFolder(), GetParam());
    }
};

TEST_P(IntroMovieSoundTest, SoundIsQueuedWithThePicturesAndPlaysOut) {
    const uint32_t start = platform::TickCount();
    PlayIntroMovie();
    const std::vector<int16_t>& sound = headless::QueuedMovieSound();
    // Each sound frame holds two values, left and right: 2 * 10 * 2205 = 44,100.
    ASSERT_EQ(sound.size(), 2u * 10 * kSoundPerPicture);
    EXPECT_EQ(sound[0], 0);
    // In the headless sound the left value is 1000 times the picture's index plus the frame's
    // index within it, and the right is its negative. Index 3 is the right side of frame 1, hence
    // -1; frame 7 of the tenth picture has 9007 on the left.
    EXPECT_EQ(sound[2 * 1 + 1], -1);
    EXPECT_EQ(sound[2 * kSoundPerPicture], 1000);  // the second picture's first frame
    EXPECT_EQ(sound[2 * kSoundPerPicture + 1], -1000);
    EXPECT_EQ(sound[2 * (9 * kSoundPerPicture + 7)], 9007);
    // One start for ten pictures: the sound is queued onto a running stream, not restarted with
    // each.
    EXPECT_EQ(headless::MovieSoundStarts(), 1);
    // 22,050 frames last 1,000.09 ms: the intro waits for them after the last picture.
    EXPECT_EQ(headless::MovieSoundDropped(), 0u);
    // Ticks are whole milliseconds, so the last fraction of sound needs the 1,001st.
    EXPECT_GE(platform::TickCount() - start, 1001u);
    EXPECT_FALSE(headless::MovieSoundPlaying());
    EXPECT_TRUE(g_SoundSystem->IsOpen());
    EXPECT_TRUE(headless::AudioDeviceOpen());
}

TEST_P(IntroMovieSoundTest, KeyStopsTheSoundAtOnce) {
    // The mouse movement is taken first and must not stop the movie; the key behind it does.
    Push(platform::EventType::MouseMove);
    Push(platform::EventType::KeyDown);
    PlayIntroMovie();
    // Two pictures were taken, the second with its sound, when the key came before any time
    // passed: all of it is dropped unheard.
    EXPECT_EQ(headless::QueuedMovieSound().size(), 2u * 2 * kSoundPerPicture);
    // Dropped sound is counted in frames, 4,410 for two pictures, while the queue above holds two
    // values for each.
    EXPECT_EQ(headless::MovieSoundDropped(), 2 * kSoundPerPicture);
    EXPECT_FALSE(headless::MovieSoundPlaying());
    EXPECT_TRUE(g_SoundSystem->IsOpen());
    EXPECT_TRUE(headless::AudioDeviceOpen());
}

// The fixture has already opened the sound system, so it is destroyed and the audio reset before
// the device is declared absent. The pictures must not depend on the sound.
TEST_P(IntroMovieSoundTest, WithoutSoundDeviceTheMoviePlaysSilent) {
    g_SoundSystem.Destroy();
    headless::ResetAudio();
    headless::SetAudioDeviceAbsent(true);
    PlayIntroMovie();
    EXPECT_EQ(headless::MovieFramesTaken(), 10);
    EXPECT_EQ(headless::MovieSoundStarts(), 0);
    EXPECT_TRUE(headless::QueuedMovieSound().empty());
}

INSTANTIATE_TEST_SUITE_P(Files, IntroMovieSoundTest, ::testing::Values("intro.wve", "intro.avi"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             // Index 6 is the first letter after "intro.", which tells the two
                             // files apart. The file name itself cannot serve, since a test name
                             // may not contain a dot.
                             return std::string(info.param[6] == 'w' ? "Wve" : "Avi");
                         });

// One input event, the file that is playing and whether the event should end it.
struct StopCase {
    const char* name;
    platform::EventType type;
    platform::MouseButton button;
    const char* file;
    bool stops;
};

class IntroMovieStopTest : public IntroMovieTest, public ::testing::WithParamInterface<StopCase> {};

TEST_P(IntroMovieStopTest, InputEndsMovieAndIsNotPassedOn) {
    const StopCase c = GetParam();
    WriteIntro(env.ProgramFolder(), c.file);
    Push(platform::EventType::MouseMove);
    Push(c.type, c.button);
    // A key press is followed by its text, which must be swallowed as well and not reach the
    // window after the intro.
    if (c.type == platform::EventType::KeyDown) Push(platform::EventType::Text);
    PlayIntroMovie();
    // The first frame shows at once; the next waits while the events are taken one by one.
    EXPECT_EQ(headless::MovieFramesTaken(), c.stops ? 2 : 10);
    // Holds for the inputs that do not stop the movie too: they are taken and discarded.
    EXPECT_TRUE(NothingReachesTheWindow());
    EXPECT_FALSE(g_MovieFlag);
}

// The two files differ in one point: the right button ends the .wve but not the .avi. A key press
// ends both, while a key release leaves the .wve playing.
INSTANTIATE_TEST_SUITE_P(
    Table, IntroMovieStopTest,
    ::testing::Values(StopCase{"Key", platform::EventType::KeyDown, {}, "intro.wve", true},
                      StopCase{"LeftButton", platform::EventType::MouseDown,
                               platform::MouseButton::Left, "intro.wve", true},
                      StopCase{"RightButton", platform::EventType::MouseDown,
                               platform::MouseButton::Right, "intro.wve", true},
                      StopCase{"Close", platform::EventType::Close, {}, "intro.wve", true},
                      StopCase{"KeyAvi", platform::EventType::KeyDown, {}, "intro.avi", true},
                      StopCase{"RightButtonAviPlaysOn", platform::EventType::MouseDown,
                               platform::MouseButton::Right, "intro.avi", false},
                      StopCase{"KeyUpPlaysOn", platform::EventType::KeyUp, {}, "intro.wve", false}),
    [](const ::testing::TestParamInfo<StopCase>& info) { return info.param.name; });

// The intro puts back the state it found and does not simply switch the music on at its end.
TEST_F(IntroMovieTest, MusicOffStaysOff) {
    WriteIntro(env.ProgramFolder(), "intro.wve");
    g_Music->Enable(false);
    PlayIntroMovie();
    EXPECT_EQ(g_Music->enabled, 0u);
}

TEST_F(IntroMovieTest, WithoutWveTheAviPlaysAndSoundIsOpenAgainAfterwards) {
    const std::string avi = WriteIntro(env.CdFolder(), "intro.avi");
    g_SoundSystem.Construct().Init();
    PlayIntroMovie();
    EXPECT_EQ(headless::OpenedMovies(), std::vector<std::string>{avi});
    EXPECT_TRUE(g_SoundSystem->IsOpen());
    EXPECT_TRUE(headless::AudioDeviceOpen());
    EXPECT_EQ(g_Music->enabled, 1u);
}

// Exactly one path is expected, so the copy on the CD is not even opened.
TEST_F(IntroMovieTest, WveInProgramFolderComesBeforeCdRom) {
    const std::string wve = WriteIntro(env.ProgramFolder(), "intro.wve");
    WriteIntro(env.CdFolder(), "intro.wve");
    PlayIntroMovie();
    EXPECT_EQ(headless::OpenedMovies(), std::vector<std::string>{wve});
}

// With no file to play, not even the black picture is shown, and sound, music and cursor must end
// as they began.
TEST_F(IntroMovieTest, NoIntroFilePlaysNothingAndRestoresSound) {
    g_SoundSystem.Construct().Init();
    PlayIntroMovie();
    EXPECT_TRUE(headless::OpenedMovies().empty());
    EXPECT_EQ(headless::PresentCount(), 0);
    EXPECT_TRUE(g_SoundSystem->IsOpen());
    EXPECT_EQ(g_Music->enabled, 1u);
    EXPECT_TRUE(g_Mouse->drawingEnabled);
}

// Neither intro does anything then: no movie, no picture, the music and the sound device kept.
TEST_F(IntroMovieTest, HiddenOrMinimisedWindowPlaysNothing) {
    WriteIntro(env.ProgramFolder(), "intro.wve");
    WriteIntro(env.ProgramFolder(), "intro.avi");
    fixtures::WriteFixtureFile(env.ProgramFolder() + "/music", "eldmere.mid", "song");
    g_SoundSystem.Construct().Init();
    ASSERT_EQ(g_Music->PlaySong(8, true, false), 1);
    // Not shown yet, then shown but minimised.
    for (const bool minimised : {false, true}) {
        // Each pass has a single reason not to play: first the window is not shown and not
        // minimised, then it is shown but minimised.
        g_MainWindow->mainWindow = minimised;
        headless::SetWindowMinimised(minimised);
        // Counted after the song has started, so that only calls made by the two intros would
        // change the number.
        const size_t musicCalls = headless::MusicCalls().size();
        PlayIntroMovie();
        PlayIntroAvi();
        EXPECT_TRUE(headless::OpenedMovies().empty()) << "minimised " << minimised;
        EXPECT_EQ(headless::PresentCount(), 0);
        EXPECT_EQ(headless::MusicCalls().size(), musicCalls);
        EXPECT_TRUE(platform::SongPlaying());
        EXPECT_TRUE(g_SoundSystem->IsOpen());
    }
}

// Pairs the times written in the file with the times at which pictures are expected on the screen,
// in milliseconds from the start.
struct TimesCase {
    const char* name;
    std::vector<uint32_t> showAtMs;  // the file's times of the frames
    std::vector<uint32_t> shownAt;   // when the pictures go out; the second is the black fill
};

class IntroMovieTimesTest : public IntroMovieTest,
                            public ::testing::WithParamInterface<TimesCase> {};

// The movie's frame rate is 10 a second: a broken step takes 100 ms.
TEST_P(IntroMovieTimesTest, FramesFollowTheirTimesExceptBrokenSteps) {
    const TimesCase c = GetParam();
    WriteIntro(env.ProgramFolder(), "intro.wve");
    // Replaces the fixture's ten pictures with as many as the case has times, keeping the 100 ms
    // length of each.
    headless::SetMovie(static_cast<int>(c.showAtMs.size()), 320, 240, 100);
    headless::SetMovieTimes(c.showAtMs);
    const uint32_t start = platform::TickCount();
    PlayIntroMovie();
    // The clock need not start at 0, so the times are made relative to the start of the intro.
    for (uint32_t& t : s_shownAt) t -= start;
    EXPECT_EQ(s_shownAt, c.shownAt);
}

// The first picture goes out at 0 whatever its file time, and later ones follow by the step
// between file times. A step of 5000 ms is kept; one of 5001 ms or a step back is broken and
// counts as 100. In "StepBack" 200 to 50 is broken, giving 300, and 50 to 150 is a sound step of
// 100, giving 400. "JumpOfDaysAhead" likewise gives 200, then 240 by its normal step of 40.
INSTANTIATE_TEST_SUITE_P(
    Table, IntroMovieTimesTest,
    ::testing::Values(
        TimesCase{"Steady", {0, 100, 200}, {0, 0, 100, 200}},
        TimesCase{"PauseOfFiveSecondsIsKept", {0, 100, 5100, 5200}, {0, 0, 100, 5100, 5200}},
        TimesCase{"JumpAhead", {0, 100, 5101, 5201}, {0, 0, 100, 200, 300}},
        TimesCase{"JumpOfDaysAhead", {0, 100, 400000000u, 400000040u}, {0, 0, 100, 200, 240}},
        TimesCase{"StepBack", {0, 100, 200, 50, 150}, {0, 0, 100, 200, 300, 400}},
        TimesCase{"LateFirstFrame", {9000, 9040}, {0, 0, 40}}),
    [](const ::testing::TestParamInfo<TimesCase>& info) { return info.param.name; });

}  // namespace
