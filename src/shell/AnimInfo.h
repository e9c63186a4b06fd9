#pragma once
// Per-body frame counts of a walking and a running step, from animinfo.mul.
#include <cstdint>
#include <string>

struct AnimInfo {
    int8_t walkFrames;
    int8_t runFrames;
};

constexpr int32_t kAnimInfoBodies = 1000;

// Reads the file at path; bodies that it does not cover (all, when it is missing) get 4 walk
// frames and 2 run frames.
void ReadAnimInfo(const std::string& path);

// The counts of a body; a body id past the table gets the defaults too.
AnimInfo GetAnimInfo(uint32_t bodyId);
