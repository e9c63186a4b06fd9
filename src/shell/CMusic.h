#pragma once
// The game's songs, standard MIDI files of the music folder: a random song of the peace or the
// war playlist while the player is in the world, the songs the server asks for, and a fade-out
// when one song replaces another.
#include <cstdint>

#include "shell/Global.h"

constexpr int32_t kPlaylistCheckTicks = 36;

class CMusic {
public:
    // Takes "Music" and "MusicVol" from the settings and seeds the random numbers.
    CMusic();
    // Closes the song and puts the music volume back as it was found.
    ~CMusic();
    CMusic(const CMusic&) = delete;
    CMusic& operator=(const CMusic&) = delete;

    // 1 when the song plays, is kept or is ignored (music off, already playing); 0 when it
    // failed (index 49 or more, or the song does not open). A playing song fades out for the
    // new one and a song that has ended is closed for it, so replace changes nothing; it is
    // kept for the callers.
    int32_t PlaySong(int32_t index, bool replace, bool force);
    // Per frame tick: the playlist check and the fade.
    void Update();
    void SetVolume(uint8_t volume);
    void Enable(bool on);
    // A song ended: the next one of the sequence, unless a fade waits to open its own song.
    void OnMciNotify();

    uint32_t savedMidiVolume = 0xFFFFFFFFu;
    uint32_t volumeApplied = 0;
    int32_t countdown = 0;
    uint16_t currentSong = 0xFFFF;
    uint16_t nextSong = 0;
    uint32_t enabled = 1;
    uint8_t volume = 255;
    uint32_t fading = 0;
    int32_t fadeAmount = 0;
    char pendingName[256] = {};
    uint32_t startTick = 0;
    uint32_t deviceId = 0;

private:
    bool OpenSong(const char* name);
    bool SongIsPlaying() const;
    void ApplyVolume();
    void CloseDevice();

    bool volumeControl_ = false;
};

extern Global<CMusic> g_Music;
