#pragma once
// radarcol.mul: 65536 little-endian 5-5-5 colours, one per land tile id (0 to 0x3FFF) and per
// object graphic (0x4000 + graphic), that the radar draws its map with.
#include <cstddef>
#include <cstdint>

constexpr uint32_t kRadarColourCount = 65536;

struct RadarColours {
    uint16_t colours[kRadarColourCount] = {};
};

// The table from a file's bytes; entries that the bytes do not hold whole are 0.
void ReadRadarColours(const uint8_t* bytes, size_t size, RadarColours& table);
// radarcol.mul from the program folder; false, every entry 0, when it cannot be read.
bool LoadRadarColours(RadarColours& table);
