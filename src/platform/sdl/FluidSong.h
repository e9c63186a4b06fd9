#pragma once
// One standard MIDI file rendered by FluidSynth with the General MIDI SoundFont. Plain code
// without SDL, so that the sound it makes can be checked on its own. Not locked itself.
#include <fluidsynth.h>

#include <cstdint>
#include <string>

namespace platform {

inline constexpr const char* kGeneralMidiSoundFont = "/usr/share/sounds/sf2/default-GM.sf2";

class FluidSong {
public:
    explicit FluidSong(uint32_t sampleRate, const char* soundFont = kGeneralMidiSoundFont);
    ~FluidSong();
    FluidSong(const FluidSong&) = delete;
    FluidSong& operator=(const FluidSong&) = delete;

    // Loads the SoundFont once (later calls tell how that went); the long part of the first
    // Open, which a caller may do ahead on a thread of its own while nothing else uses this.
    bool LoadInstruments();
    // False when path is no MIDI file or the SoundFont does not load; any song before is closed.
    bool Open(const char* path);
    bool Play();
    void Close();
    bool IsOpen() const { return player_ != nullptr; }
    bool Playing() const;
    // The song has played to its end.
    bool Done() const;
    // frames of each side, -1 to 1; silence without a song.
    void Render(float* left, float* right, uint32_t frames);

private:
    uint32_t sampleRate_;
    std::string soundFont_;
    fluid_settings_t* settings_ = nullptr;
    fluid_synth_t* synth_ = nullptr;
    bool soundFontFailed_ = false;
    fluid_player_t* player_ = nullptr;
};

}  // namespace platform
