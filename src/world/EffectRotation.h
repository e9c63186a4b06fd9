#pragma once
// Turning effect art: angles are bytes, 256 steps to a full turn, and the sine and cosine of each
// step are kept in 16.16 fixed point.
#include <cstdint>

#include "shell/Rect.h"

constexpr int32_t kRotationSteps = 256;

struct RotationTables {
    int32_t cos[kRotationSteps];
    int32_t sin[kRotationSteps];
};

// Entry i: trunc(cos(i * 2 pi / 256) * 65536) and the same for the sine.
RotationTables BuildRotationTables();
// The tables, built once before the first use.
const RotationTables& Rotation();
inline int32_t RotationCos(uint8_t angle) {
    return Rotation().cos[angle];
}
inline int32_t RotationSin(uint8_t angle) {
    return Rotation().sin[angle];
}

// (cos * u - sin * v) >> 16 and (sin * u + cos * v) >> 16 of the angle, the products and sums
// 32-bit and the shifts arithmetic.
struct Rotated {
    int32_t u, v;
};
Rotated RotatePoint(uint8_t angle, int32_t u, int32_t v);

// Radians to an angle byte: trunc(radians * 128 / 3.14152).
int32_t AngleToByte(float radians);
// The angle of art flying along the screen vector (dx, dy), y down.
uint8_t FlightAngle(double dx, double dy);

// The smallest box that holds the box turned by the angle about its centre.
Rect RotatedBounds(const Rect& box, uint8_t angle);
