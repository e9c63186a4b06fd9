#pragma once
// Control of the headless backend, for tests and headless runs: fill the event queue, move the
// fake clock, read what the program showed, presented or started.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/Audio.h"
#include "platform/Events.h"
#include "platform/System.h"
#include "platform/Video.h"

namespace headless {

// Back to the start state: empty queues and records, clock at 0, depth 32, no window, no
// call listener and no poll script.
void Reset();

// Told of each call the program makes that changes what is heard or seen through the music,
// the movie and the sound device: "music " and the line MusicCalls keeps, "movie open PATH",
// "audio open", "audio volume BUFFER VOLUME" (null: none). Tests see them in order with their
// own records.
void SetCallListener(void (*listener)(const std::string& call));

// Events.
void PushEvent(const platform::Event& event);
void SetKeyDown(uint32_t virtualKey, bool down);
// Time for a main loop that runs on its own: each poll that finds no event waiting moves the
// clock on by msPerIdlePoll (as the loop's pass would take), and after idlePolls such polls the
// next poll gives a Close event, once.
void ScriptIdlePolls(uint32_t msPerIdlePoll, int idlePolls);

// Clock: it moves only when a test moves it.
void SetTickCount(uint32_t ms);
void AdvanceClock(uint32_t ms);  // also moves the calendar time by whole seconds
void SetCalendarSeconds(uint32_t seconds);
// Runs one tick of every periodic timer, on the caller's thread.
void FireTimers();
int RunningTimerCount();

// Video.
void SetDesktopBitsPerPixel(int bits);
// Makes CreateMainWindow fail, as on a machine without a display.
void SetWindowCreationFails(bool fails);
void SetFocus(bool focused);
// Minimises the window or restores it (a new window is not minimised).
void SetWindowMinimised(bool minimised);
void SetPointerPosition(int x, int y);
struct WindowState {
    bool exists = false;
    std::string title;
    bool fullScreen = false;
    bool systemCursorShown = true;
    bool mouseCaptured = false;
    int focusRequests = 0;  // calls of TakeKeyboardFocus
    int width = 0, height = 0;
    bool minimised = false;
};
const WindowState& Window();
// The last presented frame as 640 x 480 pixels, and whether it was 5-6-5.
const std::vector<uint16_t>& LastFrame();
bool LastFrameIs565();
int PresentCount();
// Called after every presentation (null: none), so that tests can see when frames go out.
void SetPresentListener(void (*listener)());

// System.
struct MessageBoxRecord {
    std::string text, caption;
    platform::MessageIcon icon;
};
const std::vector<MessageBoxRecord>& MessageBoxes();
void SetClipboardText(const std::string& text, bool present = true);
const std::vector<std::vector<std::string>>& StartedPrograms();
const std::vector<std::string>& StartedFolders();
// The result the next starts give.
void SetStartResult(const platform::StartResult& result);
// Makes the named lock look held by another process.
void SetLockHeldElsewhere(const std::string& name, bool held);

// Settings store, in memory.
std::map<std::string, std::string>& SettingsStore();
// Makes the store unreadable or unwritable.
void SetSettingsStoreFails(bool fails);

// Audio: the sound device and its buffers, whose play positions move with the fake clock.
void ResetAudio();
// Makes OpenAudio find no device.
void SetAudioDeviceAbsent(bool absent);
enum class AudioCall { CreateBuffer, StartOutput, StopOutput, SetFrequency, SetPan, SetVolume };
// Makes every later call of that kind give result (Ok again to mend it).
void SetAudioFailure(AudioCall call, platform::AudioResult result);
bool AudioDeviceOpen();
bool AudioOutputPlaying();
struct SoundBufferState {
    bool exists = false, playing = false;
    uint32_t play = 0, frequency = 0;
    int32_t pan = 0, volume = 0;
    std::vector<uint8_t> bytes;
};
SoundBufferState SoundBuffer(int32_t id);

// Music: what was asked of it, one line per call ("open PATH", "play", "close", "volume 0x...").
void ResetMusic();
const std::vector<std::string>& MusicCalls();
// Makes the output report no volume control.
void SetMusicVolumeControl(bool present);
// The playing song reaches its end: it stops and the end callback runs.
void EndSong();

// Movie: files that open give frames frames of width x height, one every intervalMs.
void ResetMovie();
void SetMovie(int frames, int width, int height, uint32_t intervalMs);
const std::vector<std::string>& OpenedMovies();
int MovieFramesTaken();

}  // namespace headless
