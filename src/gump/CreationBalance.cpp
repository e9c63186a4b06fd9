/*
 * Does the arithmetic of character creation without touching a gump: slider positions to values,
 * three values kept to a fixed sum, and profession weights scaled to stats. SliderValue and
 * Balance take their bounds from a BalanceRule, so stats and skills share them.
 */
#include "gump/CreationBalance.h"

// In each line the three weights add up to 100, and so do the three skill values.
const Profession kProfessions[kProfessionCount] = {
    {1, "Alchemist", {20, 30, 50}, {0, 26, 36}, {34, 33, 33}},
    {2, "Animal Handler", {25, 25, 50}, {2, 35, 39}, {33, 34, 33}},
    {3, "Assassin", {10, 40, 50}, {21, 30, 36}, {33, 34, 33}},
    {4, "Bard", {10, 50, 40}, {9, 22, 29}, {33, 33, 34}},
    {5, "Blacksmith", {50, 25, 25}, {4, 5, 7}, {33, 33, 34}},
    {6, "Bowyer", {25, 50, 25}, {5, 8, 31}, {33, 34, 33}},
    {7, "Healer", {20, 30, 50}, {1, 17, 19}, {33, 34, 33}},
    {8, "Ranger", {33, 33, 34}, {10, 31, 38}, {33, 33, 34}},
    {9, "Shepherd", {10, 45, 45}, {2, 20, 39}, {33, 34, 33}},
    {10, "Thief", {20, 50, 30}, {28, 24, 33}, {33, 33, 34}},
    {11, "Tinker", {10, 45, 45}, {3, 24, 37}, {33, 33, 34}},
    {12, "Trader", {20, 30, 50}, {3, 4, 12}, {33, 33, 34}},
    {13, "Warrior", {38, 38, 24}, {4, 5, 27}, {33, 33, 34}},
    {14, "Wizard", {25, 25, 50}, {23, 25, 26}, {33, 34, 33}},
};

int32_t SliderValue(const BalanceRule& rule, int32_t position, int32_t range) {
    if (range <= 0) return rule.low;
    // Multiplies before dividing to keep the fraction: for stats, position 50 of 100 gives 1750 /
    // 100 + 10 = 27.
    return position * rule.scale / range + rule.offset;
}

void Balance(const BalanceRule& rule, int32_t values[3], int32_t moved, bool changed[3]) {
    for (int32_t i = 0; i < 3; ++i) changed[i] = false;
    const int32_t first = moved == 0 ? 1 : 0;
    const int32_t second = moved == 2 ? 1 : 2;
    const int32_t total = values[0] + values[1] + values[2];
    if (total == rule.sum) return;
    int32_t& a = values[first];
    int32_t& b = values[second];
    if (total < rule.sum) {
        const int32_t d = rule.sum - total;
        // An odd point goes to the second value. What one value cannot take passes to the other,
        // which has room as long as all three were within bounds. Skills 50, 10 and a third
        // lowered from 40 to 20 are 20 short: the first is full, so the second becomes 30.
        int32_t half = d / 2, rest = d - half;
        if (half > rule.high - a) {
            rest += half - (rule.high - a);
            half = rule.high - a;
        } else if (rest > rule.high - b) {
            half += rest - (rule.high - b);
            rest = rule.high - b;
        }
        a += half;
        b += rest;
    } else {
        const int32_t e = total - rule.sum;
        // The same towards the lower bound: stats 30, 45, 10 with the first just moved are 20
        // over, the third is already at 10, and the second drops to 25.
        int32_t half = e / 2, rest = e - half;
        if (half > a - rule.low) {
            rest += half - (a - rule.low);
            half = a - rule.low;
        } else if (rest > b - rule.low) {
            half += rest - (b - rule.low);
            rest = b - rule.low;
        }
        a -= half;
        b -= rest;
    }
    changed[first] = changed[second] = true;
}

// Weights 20, 30, 50 give 13, then 30 * 52 / 87 = 17, and the remaining 35. Weights that total 65
// or less are copied unscaled.
void ProfessionStats(const int32_t weights[3], int32_t stats[3]) {
    const int32_t sum = kStatRule.sum, low = kStatRule.low;
    const int32_t total = weights[0] + weights[1] + weights[2];
    if (total <= sum || total <= 0) {
        for (int32_t i = 0; i < 3; ++i) stats[i] = weights[i];
        return;
    }
    int32_t s = weights[0] * sum / total;
    const int32_t r = total - s;
    if (s < low) s = low;
    int32_t d = r > 0 ? weights[1] * (sum - s) / r : low;
    if (d < low) d = low;
    int32_t i = sum - s - d;
    // Each pass moves a point from every stat still above the minimum, so the sum holds: weights
    // 50, 50, 0 give 32, 24, 9 and end as 31, 23, 11.
    while (i < low && !(s == low && d == low)) {
        if (s > low) {
            --s;
            ++i;
        }
        if (d > low) {
            --d;
            ++i;
        }
    }
    stats[0] = s;
    stats[1] = d;
    stats[2] = i;
}
