#include "Sounds.h"

#include <cmath>
#include <cstdint>
#include <vector>

#include "Canvas.h"
#include "demoworld/DemoWorld.h"
#include "fixtures/FixtureBytes.h"
#include "fixtures/MidiFile.h"
#include "fixtures/SoundFile.h"
#include "shell/SongTable.h"

namespace mkdata {
namespace {

constexpr double kRate = 22050.0;

// Mono 16-bit samples: a tone from f0 to f1 Hz mixed with noise, under a falling envelope.
std::string Samples(double seconds, double f0, double f1, double noise, double volume) {
    std::string bytes;
    const int32_t n = static_cast<int32_t>(seconds * kRate);
    double phase = 0;
    for (int32_t i = 0; i < n; ++i) {
        const double t = i / static_cast<double>(n);
        phase += 2 * 3.14159265 * (f0 + (f1 - f0) * t) / kRate;
        const double grit = (Noise(i, 0, 17) - 128) / 128.0;
        const double envelope = std::min(1.0, i / 200.0) * (1 - t) * (1 - t);
        const double v = ((1 - noise) * std::sin(phase) + noise * grit) * envelope * volume;
        fixtures::PutU16(bytes, static_cast<uint16_t>(static_cast<int16_t>(v * 32767)));
    }
    return bytes;
}

}  // namespace

void WriteSounds(const std::string& folder) {
    std::vector<fixtures::IndexEntry> entries(345, fixtures::IndexEntry::Absent());
    auto set = [&](size_t id, const std::string& samples) {
        entries[id] = fixtures::IndexEntry::Of(fixtures::SoundEntry(samples));
    };
    // Footsteps: 299 and 300 on foot, 297 and 298 mounted.
    set(297, Samples(0.09, 90, 60, 0.8, 0.5));
    set(298, Samples(0.09, 80, 50, 0.8, 0.5));
    set(299, Samples(0.07, 140, 90, 0.9, 0.35));
    set(300, Samples(0.07, 120, 80, 0.9, 0.35));
    // Hurt cries 331 to 344: falling tones, higher for the odd bodies.
    for (size_t id = 331; id <= 344; ++id)
        set(id, Samples(0.25, 320 + 15.0 * static_cast<double>(id - 331), 160, 0.2, 0.5));
    // A chime (0x32) and a door (0xEA).
    set(0x32, Samples(0.6, 880, 870, 0.0, 0.4));
    set(0xEA, Samples(0.3, 110, 70, 0.6, 0.5));
    // A spell's rushing flame.
    set(demoworld::kSpellSound, Samples(0.7, 520, 90, 0.55, 0.55));
    fixtures::WriteSoundFiles(folder, entries);
}

void WriteMusic(const std::string& folder) {
    // Each song a short tune on a pentatonic scale, its own walk through it.
    const uint8_t scale[] = {60, 62, 64, 67, 69, 72, 74, 76};
    std::vector<int> songs;
    for (int i = 0; i < kPeaceSongs; ++i) songs.push_back(i);
    for (int i = kFirstWarSong; i <= kLastWarSong; ++i) songs.push_back(i);
    for (int song : songs) {
        std::vector<fixtures::MidiNote> notes;
        uint32_t tick = 0;
        for (int32_t i = 0; i < 32; ++i) {
            const int32_t step = Noise(i, song, 23) % 8;
            const uint32_t length = (i % 4 == 3) ? 192 : 96;
            const uint8_t key =
                static_cast<uint8_t>(scale[step] - (song >= kFirstWarSong ? 12 : 0));
            notes.push_back({key, tick, length - 8});
            tick += length;
        }
        fixtures::WriteFixtureFile(folder + "/music", kSongNames[song],
                                   fixtures::BuildMidiFile(notes));
    }
}

}  // namespace mkdata
