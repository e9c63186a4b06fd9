/*
 * Works out mobile movement from plain numbers, with no object and no state kept between calls.
 * Positions and offsets come back through reference parameters, and direction numbers index the
 * same clockwise order in the step and pixel tables.
 */
#include "world/MobileSteps.h"

namespace {

constexpr int32_t kWrapWidth = 5120;
constexpr int32_t kWrapHeight = 4096;
constexpr int32_t kWrapMargin = 18;

int32_t Sign(int32_t v) {
    return (v > 0) - (v < 0);
}

// The unit step of directions 0 to 7.
constexpr int32_t kStepX[8] = {0, 1, 1, 1, 0, -1, -1, -1};
constexpr int32_t kStepY[8] = {-1, -1, 0, 1, 1, 1, 0, -1};

}  // namespace

void WrapIncomingPosition(int32_t centreX, int32_t centreY, int32_t& x, int32_t& y) {
    // A centre at 5120 or beyond lies outside the wrapping part, so neither axis is changed.
    if (centreX >= kWrapWidth) return;
    // With the centre at x 5, an incoming 5110 becomes -10; with it at 5115, an incoming 10
    // becomes 5130.
    if (centreX < kWrapMargin && x > kWrapWidth - kWrapMargin) x -= kWrapWidth;
    if (centreX >= kWrapWidth - kWrapMargin && x <= kWrapMargin) x += kWrapWidth;
    if (centreY < kWrapMargin && y > kWrapHeight - kWrapMargin) y -= kWrapHeight;
    if (centreY >= kWrapHeight - kWrapMargin && y <= kWrapMargin) y += kWrapHeight;
}

void StepOffset(uint8_t direction, int32_t framesLeft, int32_t framesPerTile, int32_t& offsetX,
                int32_t& offsetY) {
    // Pixels of a whole tile step on the screen, by direction.
    static constexpr int32_t kPixelsX[8] = {22, 44, 22, 0, -22, -44, -22, 0};
    static constexpr int32_t kPixelsY[8] = {-22, 0, 22, 44, 22, 0, -22, -44};
    offsetX = offsetY = 0;
    if (direction > 7 || framesPerTile <= 0) return;
    // Multiplying first keeps the fraction: direction 2 with 3 of 4 frames left gives 66 / 4 = 16.
    offsetX = kPixelsX[direction] * framesLeft / framesPerTile;
    offsetY = kPixelsY[direction] * framesLeft / framesPerTile;
}

bool ChooseIdleAnimation(uint16_t body, int32_t r, IdleAnimationChoice& choice) {
    if (r != 0 && r != 1) return false;
    struct Row {
        uint16_t firstBody;
        IdleAnimationChoice pick[2];
    };
    static constexpr Row kRows[] = {
        {400, {{6, 5, 0}, {5, 5, 1}}},
        {200, {{10, 3, 0}, {9, 5, 0}}},
        {150, {{4, 20, 0}, {3, 15, 0}}},
        {0, {{18, 5, 0}, {17, 5, 0}}},
    };
    // Rows run from the highest first body down, so the first match wins; the row of body 0
    // catches the rest.
    for (const Row& row : kRows) {
        if (body < row.firstBody) continue;
        choice = row.pick[r];
        break;
    }
    if (body == 21) choice.last = 1;
    return true;
}

int32_t DirectionOfSigns(int32_t dx, int32_t dy) {
    const int32_t sx = Sign(dx), sy = Sign(dy);
    // Direction 7 needs no test, as it is also the answer for (0, 0).
    for (int32_t d = 0; d < 7; ++d)
        if (kStepX[d] == sx && kStepY[d] == sy) return d;
    return 7;
}
