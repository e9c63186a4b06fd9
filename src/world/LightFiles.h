#pragma once
// The light pictures: lightidx.mul holds 12-byte records {u32 offset into light.mul, u32
// length, u16 width, u16 height}, one per light id; light.mul holds width x height signed bytes
// per light, the amount by which the light lowers the darkness at each pixel.
#include <cstdint>

constexpr uint32_t kLightIds = 100;  // only these are used

struct LightPicture {
    const int8_t* levels = nullptr;  // width x height, row by row
    int32_t width = 0, height = 0;

    explicit operator bool() const { return levels != nullptr; }
};

// Maps lightidx.mul and light.mul from the program folder; they stay mapped until exit. Without
// them no light shines.
void LoadLight();
// The light of an id; empty for an id of 100 or more, and for a record that is missing, lies
// outside lightidx.mul, or whose bytes do not fit inside its entry and light.mul.
LightPicture GetLight(uint32_t lightId);
// Unmaps the files (tests; at exit the mappings simply end).
void UnloadLight();
