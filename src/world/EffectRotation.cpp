/*
 * Turns points and boxes by byte angles, using whole-number arithmetic on a cosine and sine table
 * that is filled on first use. RotatedBounds passes a box's corners through RotatePoint, and
 * FlightAngle gets its byte from a screen vector by way of AngleToByte.
 */
#include "world/EffectRotation.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kRotationStep = 0.024543692606171875;  // 2 pi / 256
constexpr double kInversePi = 0.31831724770174946;      // 1 / 3.14152

// The products and sums wrap as 32-bit numbers do.
int32_t Wrap32(int64_t value) {
    return static_cast<int32_t>(static_cast<uint32_t>(value));
}

}  // namespace

RotationTables BuildRotationTables() {
    RotationTables t{};
    for (int32_t i = 0; i < kRotationSteps; ++i) {
        t.cos[i] = static_cast<int32_t>(std::cos(i * kRotationStep) * 65536.0);
        t.sin[i] = static_cast<int32_t>(std::sin(i * kRotationStep) * 65536.0);
    }
    return t;
}

const RotationTables& Rotation() {
    static const RotationTables tables = BuildRotationTables();
    return tables;
}

int32_t AngleToByte(float radians) {
    // The cast drops the fraction, and the slightly large inverse keeps exact quarters from
    // falling one short: pi gives about 128.003, so 128.
    return static_cast<int32_t>(radians * 128 * kInversePi);
}

uint8_t FlightAngle(double dx, double dy) {
    const float radians = static_cast<float>(std::atan2(dy, dx));
    // The half turn makes angle 0 stand for flight to the left: (-1, 0) gives 128 - 128 = 0, and
    // (1, 0) gives -128, which the mask turns into 128.
    return static_cast<uint8_t>((AngleToByte(radians) - 128) & 0xFF);
}

Rotated RotatePoint(uint8_t angle, int32_t u, int32_t v) {
    const int64_t c = RotationCos(angle), s = RotationSin(angle);
    return {Wrap32(Wrap32(c * u) - int64_t{Wrap32(s * v)}) >> 16,
            Wrap32(Wrap32(s * u) + int64_t{Wrap32(c * v)}) >> 16};
}

Rect RotatedBounds(const Rect& box, uint8_t angle) {
    const int32_t cx = box.left + ((box.right - box.left) >> 1);
    const int32_t cy = box.top + ((box.bottom - box.top) >> 1);
    // Starts inside out so that the first corner sets all four sides.
    Rect out{INT32_MAX, INT32_MAX, INT32_MIN, INT32_MIN};
    for (int32_t px : {box.left, box.right}) {
        for (int32_t py : {box.top, box.bottom}) {
            const Rotated r = RotatePoint(angle, px - cx, py - cy);
            const int32_t rx = r.u + cx, ry = cy - r.v;
            out.left = std::min(out.left, rx);
            out.top = std::min(out.top, ry);
            out.right = std::max(out.right, rx);
            out.bottom = std::max(out.bottom, ry);
        }
    }
    return out;
}
