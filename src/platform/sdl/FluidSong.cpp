/*
 * Plays one MIDI file at a time through a FluidSynth synthesizer that is made when first needed
 * and kept for later songs, while each song gets a player of its own. Open closes the song before,
 * makes sure of the instruments and hands the file to a new player; after Play, Render draws the
 * sound from the synthesizer.
 */
#include "platform/sdl/FluidSong.h"

#include <algorithm>

namespace platform {

FluidSong::FluidSong(uint32_t sampleRate, const char* soundFont)
    : sampleRate_(sampleRate), soundFont_(soundFont) {}

// The order matters: the player uses the synthesizer, and the synthesizer uses the settings.
FluidSong::~FluidSong() {
    Close();
    if (synth_) delete_fluid_synth(synth_);
    if (settings_) delete_fluid_settings(settings_);
}

bool FluidSong::LoadInstruments() {
    if (synth_) return true;
    if (soundFontFailed_) return false;
    if (!settings_) settings_ = new_fluid_settings();
    if (!settings_) return false;
    fluid_settings_setnum(settings_, "synth.sample-rate", sampleRate_);
    synth_ = new_fluid_synth(settings_);
    if (synth_ && fluid_synth_sfload(synth_, soundFont_.c_str(), 1) != FLUID_FAILED) return true;
    // Without the instruments no song can sound: do not try again for every song.
    soundFontFailed_ = true;
    if (synth_) delete_fluid_synth(synth_);
    synth_ = nullptr;
    return false;
}

bool FluidSong::Open(const char* path) {
    Close();
    if (!fluid_is_midifile(path) || !LoadInstruments()) return false;
    player_ = new_fluid_player(synth_);
    if (player_ && fluid_player_add(player_, path) != FLUID_FAILED) return true;
    Close();
    return false;
}

bool FluidSong::Play() {
    return player_ && fluid_player_play(player_) != FLUID_FAILED;
}

void FluidSong::Close() {
    if (!player_) return;
    fluid_player_stop(player_);
    delete_fluid_player(player_);
    player_ = nullptr;
    // The synthesizer outlives the song, so notes still sounding and changed channel settings
    // would otherwise carry over into the next one.
    fluid_synth_system_reset(synth_);
}

bool FluidSong::Playing() const {
    return player_ && fluid_player_get_status(player_) == FLUID_PLAYER_PLAYING;
}

bool FluidSong::Done() const {
    return player_ && fluid_player_get_status(player_) == FLUID_PLAYER_DONE;
}

void FluidSong::Render(float* left, float* right, uint32_t frames) {
    if (!player_) {
        std::fill(left, left + frames, 0.0f);
        std::fill(right, right + frames, 0.0f);
        return;
    }
    // Offset 0 and step 1 for each side: two separate arrays, not interleaved samples.
    fluid_synth_write_float(synth_, static_cast<int>(frames), left, 0, 1, right, 0, 1);
}

}  // namespace platform
