/*
 * Keeps one table of step frame counts, indexed by body id. Every read resets it to the defaults
 * first, so a missing or short file leaves no counts from an earlier one.
 */
#include "shell/AnimInfo.h"

#include <array>
#include <cstdio>

namespace {

constexpr AnimInfo kDefaultAnimInfo{4, 2};

constexpr std::array<AnimInfo, kAnimInfoBodies> DefaultTable() {
    std::array<AnimInfo, kAnimInfoBodies> table{};
    table.fill(kDefaultAnimInfo);
    return table;
}

std::array<AnimInfo, kAnimInfoBodies> s_animInfo = DefaultTable();

}  // namespace

void ReadAnimInfo(const std::string& path) {
    s_animInfo = DefaultTable();
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) return;
    // Two bytes per body in body order; a short file leaves the rest at the defaults.
    unsigned char bytes[kAnimInfoBodies * 2];
    // An odd last byte is dropped: 7 bytes fill bodies 0 to 2.
    size_t bodies = std::fread(bytes, 1, sizeof bytes, file) / 2;
    std::fclose(file);
    for (size_t i = 0; i < bodies; ++i)
        s_animInfo[i] = {static_cast<int8_t>(bytes[2 * i]), static_cast<int8_t>(bytes[2 * i + 1])};
}

AnimInfo GetAnimInfo(uint32_t bodyId) {
    return bodyId < kAnimInfoBodies ? s_animInfo[bodyId] : kDefaultAnimInfo;
}
