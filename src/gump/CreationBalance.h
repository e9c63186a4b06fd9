#pragma once
// The rules of the creation screens' numbers: three stats of 10 to 45 that sum to 65, three
// skill values of 0 to 50 that sum to 100, and the professions that preset both.
#include <cstdint>

struct BalanceRule {
    int32_t low, high, sum;
    int32_t scale, offset;  // a slider at position p of range r gives p * scale / r + offset
};
constexpr BalanceRule kStatRule{10, 45, 65, 35, 10};
constexpr BalanceRule kSkillRule{0, 50, 100, 50, 0};

// The value of a slider; a range of 0 or less gives the lowest value.
int32_t SliderValue(const BalanceRule& rule, int32_t position, int32_t range);
// values[moved] was set; the two others, in order, take up the difference, half each, within
// the bounds. changed[i] tells which of them moved.
void Balance(const BalanceRule& rule, int32_t values[3], int32_t moved, bool changed[3]);

struct Profession {
    uint32_t id;
    const char* name;
    int32_t weights[3];  // strength, dexterity, intelligence
    uint8_t skills[3];
    uint8_t skillValues[3];
};
constexpr int32_t kProfessionCount = 14;
extern const Profession kProfessions[kProfessionCount];

// The stats that the weights of a profession give.
void ProfessionStats(const int32_t weights[3], int32_t stats[3]);
