#pragma once
// Music seam: one standard MIDI file at a time, rendered into the sound output. Called by
// CMusic on the main thread; the song's end is told through the callback, which may run on the
// backend's own thread.
#include <cstdint>

namespace platform {

// Opens the song at path; false when the file is missing or no MIDI file, when there is no
// instrument set or when the sound output is not open. Any song open before is closed.
bool OpenSong(const char* path);
// Starts the open song from its beginning; false when none is open.
bool PlayOpenSong();
// Whether the open song is playing now (it stops at its end).
bool SongPlaying();
// Stops and forgets the open song; nothing when none is open.
void CloseSong();

// Called once when a playing song reaches its end, on any thread.
using SongEndCallback = void (*)();
void SetSongEndCallback(SongEndCallback callback);

// The music volume: left in the low word, right in the high word, 0xFFFF each at full. False
// from GetMusicVolume when the output has no volume control.
bool GetMusicVolume(uint32_t& volume);
void SetMusicVolume(uint32_t volume);

}  // namespace platform
