/*
 * Keeps a copy of the 16-bit pixels last shown and compares each new piece with it row by row,
 * copying in what differs while growing one rectangle around it. A reported change is not reported
 * again, so the caller must present every rectangle it gets.
 */
#include "platform/FrameChanges.h"

#include <algorithm>
#include <cstring>

namespace platform {

ShownScreen::ShownScreen(int width, int height)
    : width_(width), height_(height), pixels_(static_cast<size_t>(width) * height) {}

ScreenRect ShownScreen::TakeChanges(const FramePiece& piece, bool whole) {
    const int left = std::max(piece.x, 0), top = std::max(piece.y, 0);
    const int right = std::min(piece.x + piece.width, width_);
    const int bottom = std::min(piece.y + piece.height, height_);
    if (!piece.pixels || left >= right || top >= bottom) return {};
    const int width = right - left;
    // The bounds start inside out, so the first changed row sets them all; if none changes, top
    // stays below bottom and the result is empty.
    int changedLeft = right, changedRight = left, changedTop = bottom, changedBottom = top;
    for (int y = top; y < bottom; ++y) {
        const uint16_t* from = piece.pixels + (y - piece.y) * piece.pitch + (left - piece.x);
        uint16_t* shown = &pixels_[static_cast<size_t>(y) * width_ + left];
        if (!whole && std::memcmp(from, shown, static_cast<size_t>(width) * 2) == 0) continue;
        int first = 0, last = width - 1;
        // The row is known to differ here, so both scans stop inside it without a bounds check.
        // With whole set it may be equal, and they would run past its end.
        if (!whole) {
            while (from[first] == shown[first]) ++first;
            while (from[last] == shown[last]) --last;
        }
        std::memcpy(shown + first, from + first, static_cast<size_t>(last - first + 1) * 2);
        changedLeft = std::min(changedLeft, left + first);
        changedRight = std::max(changedRight, left + last + 1);
        changedTop = std::min(changedTop, y);
        changedBottom = y + 1;
    }
    if (changedTop >= changedBottom) return {};
    return {changedLeft, changedTop, changedRight - changedLeft, changedBottom - changedTop};
}

}  // namespace platform
