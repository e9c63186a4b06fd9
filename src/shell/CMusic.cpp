#include "shell/CMusic.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/Clock.h"
#include "platform/Music.h"
#include "shell/CApp.h"
#include "shell/CMouse.h"
#include "shell/Config.h"
#include "shell/SongTable.h"
#include "shell/WindowMessagePump.h"
#include "world/CPlayer.h"

Global<CMusic> g_Music;

namespace {

constexpr uint32_t kSongKeptMs = 10000;
constexpr int32_t kFadeStep = 10;

// The song's end reaches the window as the sequencer's notification.
void PostSongEnded() {
    WindowMessage msg;
    msg.message = MM_MCINOTIFY;
    PostWindowMessage(msg);
}

}  // namespace

CMusic::CMusic() : enabled(g_Config.musicEnabled ? 1u : 0u), volume(g_Config.musicVolume) {
    std::srand(platform::TickCount());
    uint32_t found = 0;
    volumeControl_ = platform::GetMusicVolume(found);
    if (volumeControl_) savedMidiVolume = found;
    platform::SetSongEndCallback(PostSongEnded);
}

CMusic::~CMusic() {
    CloseDevice();
    platform::SetSongEndCallback(nullptr);
    if (volumeControl_) platform::SetMusicVolume(savedMidiVolume);
}

bool CMusic::SongIsPlaying() const {
    return deviceId != 0 && platform::SongPlaying();
}

void CMusic::CloseDevice() {
    if (deviceId == 0) return;
    platform::CloseSong();
    deviceId = 0;
}

void CMusic::ApplyVolume() {
    if (!volumeControl_) return;
    const auto v = static_cast<uint32_t>(std::clamp(int32_t{volume} - fadeAmount, 0, 255));
    platform::SetMusicVolume((v << 8) << 16 | v << 8);
}

bool CMusic::OpenSong(const char* name) {
    if (!enabled) return true;
    if (SongIsPlaying() || fading) {
        fading = 1;
        std::snprintf(pendingName, sizeof pendingName, "%s", name);
        return true;
    }
    // A song that has ended keeps its device open: it is closed so that the next one can play.
    CloseDevice();
    // A name that does not fit the path is not cut to another file's name.
    char relative[sizeof pendingName];
    const int n = std::snprintf(relative, sizeof relative, "music/%s", name);
    if (n < 0 || static_cast<size_t>(n) >= sizeof relative || !g_App.Exists()) return false;
    if (!platform::OpenSong(g_App->GetDataPath(relative))) return false;
    if (!platform::PlayOpenSong()) {
        platform::CloseSong();
        return false;
    }
    deviceId = 1;
    return true;
}

int32_t CMusic::PlaySong(int32_t index, bool /*replace*/, bool force) {
    const uint32_t now = platform::TickCount();
    if (SongIsPlaying() && !force && now - startTick < kSongKeptMs) return 1;
    if (index < 0 || index >= kSongCount) return 0;
    // The song asked for is kept only while it plays or is faded in; one that has ended plays
    // again.
    if (!enabled || (index == currentSong && (SongIsPlaying() || fading))) return 1;
    AcquireBusyLock();
    const bool opened = OpenSong(kSongNames[index]);
    ReleaseBusyLock();
    if (!opened) return 0;
    if (!volumeApplied) {
        ApplyVolume();
        volumeApplied = 1;
    }
    currentSong = static_cast<uint16_t>(index);
    startTick = now;
    return 1;
}

void CMusic::Update() {
    if (--countdown <= 0) {
        countdown = kPlaylistCheckTicks;
        if (enabled && g_Player) {
            const bool warSong =
                SongIsPlaying() && currentSong >= kFirstWarSong && currentSong <= kLastWarSong;
            if (g_Player->warMode) {
                if (!warSong)
                    PlaySong(kFirstWarSong + Random(kLastWarSong - kFirstWarSong + 1), true, true);
            } else if (warSong) {
                PlaySong(Random(kPeaceSongs), true, true);
            } else if (!SongIsPlaying()) {
                PlaySong(Random(kPeaceSongs), false, false);
            }
        }
    }
    if (!fading) return;
    fadeAmount += kFadeStep;
    if (volume - fadeAmount >= 0 && SongIsPlaying()) {
        ApplyVolume();
        return;
    }
    fadeAmount = 0;
    ApplyVolume();
    fading = 0;
    CloseDevice();
    OpenSong(pendingName);
    pendingName[0] = '\0';
}

void CMusic::SetVolume(uint8_t v) {
    volume = v;
    ApplyVolume();
}

void CMusic::Enable(bool on) {
    enabled = on ? 1 : 0;
    if (!on) CloseDevice();
}

void CMusic::OnMciNotify() {
    // The song that ended was fading out: the song the fade waits for comes next, not the
    // sequence's.
    if (fading) return;
    if (!PlaySong(nextSong, false, false)) return;
    ++nextSong;
    if (!g_Player) {
        if (nextSong > kSongCount - 1) nextSong = 0;
    } else if (g_Player->warMode) {
        if (nextSong > kLastWarSong) nextSong = kFirstWarSong;
    } else if (nextSong > kPeaceSongs - 1) {
        nextSong = 0;
    }
}
