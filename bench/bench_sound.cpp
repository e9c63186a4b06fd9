// Mixing eight playing sound channels into one second of stereo output, against a plain copy
// of the same 88,192 bytes.
#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

#include "platform/AudioMixer.h"

namespace {

constexpr uint32_t kFrames = platform::kAudioOutputRate;  // one second
constexpr size_t kOutputBytes = size_t{kFrames} * 2 * sizeof(int16_t);

// Eight 64 KB rings of noise at different volumes, pans and pitches, all playing.
struct EightChannels {
    EightChannels() {
        mixer.SetOutputPlaying(true);
        for (int32_t c = 0; c < 8; ++c) {
            int32_t id = -1;
            mixer.Create(65536, id);
            uint8_t* bytes = mixer.Bytes(id);
            for (uint32_t i = 0; i < 65536; ++i)
                bytes[i] = static_cast<uint8_t>((i + static_cast<uint32_t>(c)) * 2654435761u >> 24);
            mixer.SetVolume(id, -300 * c);
            mixer.SetPan(id, 600 * c - 2100);
            mixer.SetFrequency(id, 20000 + 600 * static_cast<uint32_t>(c));
            mixer.Play(id);
        }
    }
    platform::AudioMixer mixer;
};

void BM_MixEightChannels(benchmark::State& state) {
    EightChannels channels;
    std::vector<int16_t> out(size_t{kFrames} * 2);
    channels.mixer.Mix(out.data(), kFrames);  // the mix buffer grows once
    for (auto _ : state) {
        channels.mixer.Mix(out.data(), kFrames);
        benchmark::DoNotOptimize(out.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) *
                            static_cast<int64_t>(kOutputBytes));
}
BENCHMARK(BM_MixEightChannels);

void BM_MemcpyOutputSecond(benchmark::State& state) {
    std::vector<uint8_t> from(kOutputBytes, 7), to(kOutputBytes);
    for (auto _ : state) {
        std::memcpy(to.data(), from.data(), kOutputBytes);
        benchmark::DoNotOptimize(to.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) *
                            static_cast<int64_t>(kOutputBytes));
}
BENCHMARK(BM_MemcpyOutputSecond);

}  // namespace
