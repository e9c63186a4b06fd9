#include "shell/IntroMovie.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/Audio.h"
#include "platform/Clock.h"
#include "platform/Events.h"
#include "platform/Files.h"
#include "platform/Movie.h"
#include "platform/Video.h"
#include "shell/CApp.h"
#include "shell/CMainWindow.h"
#include "shell/CMouse.h"
#include "shell/CMusic.h"
#include "shell/CSoundSystem.h"
#include "shell/Config.h"
#include "shell/MainWndProc.h"

namespace {

// Longest time between two looks at the window's events while a frame waits for its time.
constexpr uint32_t kPumpIntervalMs = 10;
// The longest step between two frames' times that the movie keeps (see FrameSchedule).
constexpr uint32_t kLongestFrameStepMs = 5000;

int g_CallbackCount = 0;
bool g_RightButtonStops = true;

// The 640 x 480 picture shown while the movie plays: black around the centred frame.
std::vector<uint16_t>& Canvas() {
    static std::vector<uint16_t> canvas(static_cast<size_t>(kClientWidth) * kClientHeight);
    return canvas;
}

void PresentCanvas() {
    const platform::FramePiece piece{Canvas().data(), kClientWidth, 0, 0,
                                     kClientWidth,    kClientHeight};
    platform::PresentFrame(&piece, 1, g_Config.use565);
}

void FillBlack() {
    std::fill(Canvas().begin(), Canvas().end(), uint16_t{0});
    PresentCanvas();
}

void ShowFrame(const platform::MovieFrame& frame) {
    const int left = (kClientWidth - frame.width) / 2, top = (kClientHeight - frame.height) / 2;
    uint16_t* out = Canvas().data() + static_cast<size_t>(top) * kClientWidth + left;
    for (int row = 0; row < frame.height; ++row)
        std::copy_n(frame.pixels + static_cast<size_t>(row) * frame.pitch, frame.width,
                    out + static_cast<size_t>(row) * kClientWidth);
    PresentCanvas();
}

// The intro file in the program folder, else in the CD-ROM folder; empty when neither has it.
std::string FindIntroFile(const char* name) {
    const std::string relative = std::string("music/") + name;
    for (const char* folder : {g_App->installFolder, g_App->cdFolder}) {
        if (folder[0] == '\0') continue;
        std::string path = platform::FindFileNoCase(folder, relative);
        if (std::FILE* f = std::fopen(path.c_str(), "rb")) {
            std::fclose(f);
            return path;
        }
    }
    return {};
}

bool WindowShown() {
    return g_MainWindow.Exists() && g_MainWindow->mainWindow && platform::MainWindowVisible();
}

bool MusicOn() {
    return g_Music.Exists() && g_Music->enabled;
}

void SetMusic(bool on) {
    if (g_Music.Exists()) g_Music->Enable(on);
}

// The movie's sound: started with the first frame that brings some, so that a silent movie
// leaves the sound device alone; queued as it is decoded, ahead of its picture.
class MovieSound {
public:
    void Queue(const platform::MovieFrame& frame) {
        if (frame.soundFrames == 0) return;
        if (!tried_) {
            tried_ = true;
            on_ = platform::StartMovieSound();
            start_ = platform::TickCount();
        }
        if (!on_) return;
        platform::QueueMovieSound(frame.sound, frame.soundFrames);
        queuedFrames_ += frame.soundFrames;
    }
    // Milliseconds of the queued sound still to play after now.
    uint32_t MsLeft() const {
        if (!on_) return 0;
        const uint64_t endMs =
            (queuedFrames_ * 1000u + platform::kAudioOutputRate - 1) / platform::kAudioOutputRate;
        const uint32_t elapsed = platform::TickCount() - start_;
        return endMs > elapsed ? static_cast<uint32_t>(endMs - elapsed) : 0;
    }
    void Stop() {
        if (on_) platform::StopMovieSound();
        on_ = false;
    }

private:
    bool tried_ = false, on_ = false;
    uint32_t start_ = 0;
    uint64_t queuedFrames_ = 0;
};

// When each frame shows, in milliseconds from the movie's start: the file's times, except that
// a step of more than five seconds past the previous frame, or back before it, is a broken
// clock and takes one frame at the frame rate, so the movie neither holds a frame for days nor
// rushes.
class FrameSchedule {
public:
    uint32_t DueMs(const platform::MovieFrame& frame) {
        const uint32_t step = frame.showAtMs - lastShowAt_;
        if (!started_)
            due_ = frame.showAtMs <= kLongestFrameStepMs ? frame.showAtMs : 0;
        else if (frame.showAtMs >= lastShowAt_ && step <= kLongestFrameStepMs)
            due_ += step;
        else
            due_ += frame.frameMs;
        started_ = true;
        lastShowAt_ = frame.showAtMs;
        return due_;
    }

private:
    bool started_ = false;
    uint32_t lastShowAt_ = 0, due_ = 0;
};

// Waits, looking at the events, until ms have passed; true when the pump asks to stop.
bool WaitMs(uint32_t ms) {
    const uint32_t start = platform::TickCount();
    for (;;) {
        if (IntroMessagePump()) return true;
        const uint32_t elapsed = platform::TickCount() - start;
        if (elapsed >= ms) return false;
        platform::SleepMs(std::min(ms - elapsed, kPumpIntervalMs));
    }
}

// Plays the open movie frame by frame at its own pace until it ends or the pump stops it.
void PlayFrames() {
    g_MovieFlag = true;
    if (g_Mouse.Exists()) g_Mouse->EnableDrawing(false);
    g_CallbackCount = 0;
    const uint32_t start = platform::TickCount();
    platform::MovieFrame frame{};
    MovieSound sound;
    FrameSchedule schedule;
    bool stopped = false;
    while (!stopped && platform::NextMovieFrame(frame)) {
        sound.Queue(frame);
        const uint32_t due = schedule.DueMs(frame);
        const uint32_t elapsed = platform::TickCount() - start;
        stopped = WaitMs(due > elapsed ? due - elapsed : 0);
        if (!stopped) ShowFrame(frame);
    }
    // The sound queued ahead of the last picture plays out, unless the movie was stopped.
    if (!stopped && sound.MsLeft() > 0) stopped = WaitMs(sound.MsLeft());
    sound.Stop();
    platform::CloseMovie();
    // What was typed or clicked together with the stop belongs to the movie as well.
    platform::Event ev;
    if (stopped)
        while (platform::PollEvent(ev)) {
        }
    if (g_Mouse.Exists()) g_Mouse->EnableDrawing(true);
    g_MovieFlag = false;
}

}  // namespace

int IntroMessagePump() {
    if (++g_CallbackCount == 2) FillBlack();
    platform::Event ev;
    if (!platform::PollEvent(ev)) return 0;
    using platform::EventType;
    switch (ev.type) {
        case EventType::KeyDown:
        case EventType::Close:
            return 1;
        case EventType::MouseDown:
            if (ev.button == platform::MouseButton::Left) return 1;
            return ev.button == platform::MouseButton::Right && g_RightButtonStops ? 1 : 0;
        default:
            // The window shows only the movie: nothing else is passed on while it plays.
            return 0;
    }
}

void PlayIntroMovie() {
    if (!WindowShown() || !g_App.Exists()) return;
    const std::string path = FindIntroFile("intro.wve");
    if (path.empty() || !platform::OpenMovie(path.c_str(), g_Config.use565)) {
        PlayIntroAvi();
        return;
    }
    const bool musicWasOn = MusicOn();
    SetMusic(false);
    g_RightButtonStops = true;
    PlayFrames();
    SetMusic(musicWasOn);
}

void PlayIntroAvi() {
    if (!WindowShown() || !g_App.Exists()) return;
    const bool musicWasOn = MusicOn();
    SetMusic(false);
    // The movie may take the sound device for itself.
    const bool soundReleased =
        g_SoundSystem.Exists() && g_SoundSystem->enabled && g_SoundSystem->IsOpen();
    if (soundReleased) g_SoundSystem->Release();

    const std::string path = FindIntroFile("intro.avi");
    if (!path.empty() && platform::OpenMovie(path.c_str(), g_Config.use565)) {
        g_RightButtonStops = false;
        PlayFrames();
    }
    SetMusic(musicWasOn);
    if (soundReleased) g_SoundSystem->Init();
}
