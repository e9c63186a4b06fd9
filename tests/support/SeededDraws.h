#pragma once
// The C library's generator, which the program's Random draws from, seeded so that its next
// draws come out as a test needs them: each {range, draw} pair in order, the draw taken modulo
// its range. The seed is searched for, so the values stay those of the C library.
#include <cstdlib>
#include <utility>
#include <vector>

inline void SeedDraws(const std::vector<std::pair<int, int>>& draws) {
    for (unsigned seed = 1;; ++seed) {
        std::srand(seed);
        bool fits = true;
        for (const auto& [range, draw] : draws)
            if (std::rand() % range != draw) {
                fits = false;
                break;
            }
        if (!fits) continue;
        std::srand(seed);
        return;
    }
}

// A shuffle of groups that takes, at every draw, the last group left.
inline void SeedLastGroupFirst(int groups) {
    std::vector<std::pair<int, int>> draws;
    for (int left = groups; left > 0; --left) draws.emplace_back(left, left - 1);
    SeedDraws(draws);
}
